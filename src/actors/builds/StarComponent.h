#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// A twinkling decoration: its scale pulses with a sine from a random phase.
class StarComponent : public platform::Component {
public:
    static constexpr const char* TypeName = "StarComponent";

    float _scale = 0.0f;
    float _rot = 0.0f;
    float _maxSize = 1.0f;
    platform::Transform* _cachedTransform = nullptr;

    bool ReadFields(platform::ComponentFields& fields) override;
    void OnEnable() override;
    void Update(float elapseSeconds) override;
};

}  // namespace arena
