#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {
class ScrollRect;
class Transform;
}  // namespace platform

namespace arena {

// Scrolls the map camera along the road: the vertical scroll view over the map touch area drives the depth of the
// map camera node between Min - 10 (the first islands) and Max (set by the map as the road grows).
class CameraScrollComponent : public platform::Component {
public:
    // Reference pixels of scroll per metre of road, so a drag moves the map about as far as the finger.
    static constexpr float PixelsPerMetre = 50.0f;
    static constexpr float MinMargin = 10.0f;  // [Units: m] the camera backs off this far before the first island

    float Min = 10.0f;   // [Units: m] depth of the map camera node at the bottom of the scroll
    float Max = 100.0f;  // [Units: m] at the top; reset by the map
    platform::ScrollRect* ScrollView = nullptr;

    void SetMaxRange(float max);
    // The scroll bar's value: 0 at the bottom of the road, 1 at its top.
    void SetScrollValue(float value);
    float ScrollValue() const;
    // Moves the camera node for a vertical scroll value.
    void OnScrollValueChanged(float value);

    const glm::vec3& MinPosition() const { return _minPosition; }
    const glm::vec3& MaxPosition() const { return _maxPosition; }

    bool ReadFields(platform::ComponentFields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Begin();
    platform::Transform* CameraNode() const;

    glm::vec3 _minPosition{0.0f};
    glm::vec3 _maxPosition{0.0f};
    bool _begun = false;
    std::uint64_t _listener = 0;
};

}  // namespace arena
