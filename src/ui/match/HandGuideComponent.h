#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The steering hint of the match screen: a finger that traces a figure of eight inside its box for a few
// seconds after the screen opens, then goes.
class HandGuideComponent : public platform::Component {
public:
    static constexpr const char* TypeName = "HandGuideComponent";

    bool _showHandTips = false;
    float ShowHandTipsTime = 3.0f;  // [Units: s]
    float _showHandTipsTimeAdd = 0.0f;
    // Phases of the two axes. [Units: degrees]
    float _curHandXR = 0.0f;
    float _curHanfYR = 0.0f;
    // Offsets of the figure from the box's centre. [Units: reference pixels]
    float _curHandX = 0.0f;
    float _curHandY = 0.0f;
    // The vertical phase turns twice as fast, which bends the loop into an eight. [Units: degrees/s]
    float speedX = 200.0f;
    float speedY = 400.0f;
    platform::Transform* HandImage = nullptr;
    platform::Transform* TipsNode = nullptr;
    float BgWidth = 200.0f;   // [Units: reference pixels]
    float BgHeight = 200.0f;  // [Units: reference pixels]

    bool ReadFields(platform::ComponentFields& fields) override;
    void Update(float elapseSeconds) override;

protected:
    void OnEnable() override;
};

}  // namespace arena
