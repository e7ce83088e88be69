#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace arena {

// The loading screen's versus animation: the two sides and the labels slide in from off screen.
class SearchComponent : public platform::Component {
public:
    platform::RectTransform* RedTransform = nullptr;
    platform::RectTransform* BlueTransform = nullptr;
    platform::RectTransform* TopLabelTransform = nullptr;
    platform::RectTransform* MiddleLabelTransform = nullptr;
    platform::RectTransform* BottomLabelTransform = nullptr;
    float Duration = 0.5f;  // [Units: s]

protected:
    void Awake() override;
    void OnEnable() override;

private:
    glm::vec2 _redPos{0.0f};
    glm::vec2 _bluePos{0.0f};
    glm::vec2 _topPos{0.0f};
    glm::vec2 _bottomPos{0.0f};
};

}  // namespace arena
