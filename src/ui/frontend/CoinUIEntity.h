#pragma once

#include <any>
#include <functional>

#include <glm/vec3.hpp>

#include "entity/Entity.h"
#include "platform/tween/Ease.h"

namespace platform {
class Transform;
}

namespace arena {

class CoinUIEntityData;

// A coin that bursts out of its parent and flies to an end point, shrinking, then hides. Its coin count is added to
// the user's gold as it starts, not when it arrives.
//
// Under a UI parent, positions are screen points (UIWorldPosition) and the burst offset is in units of
// UIUnitPixels reference pixels; under a 3D parent they are world positions.
class CoinUIEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "CoinUIEntity";
    static constexpr float UIUnitPixels = 100.0f;
    static constexpr float RandomOffset = 3.0f;
    static constexpr float StepTwoShrink = 0.98f;  // local scale factor per frame while it homes in

    // Where a transform is in the space the coin flies in: the centre of its rectangle on screen for a UI
    // node, its world position otherwise.
    static glm::vec3 UIWorldPosition(const platform::Transform& transform);
    // start + (end - start) * ease(tick / duration), and exactly end once tick reaches duration.
    static glm::vec3 EaseBetween(const glm::vec3& start, const glm::vec3& end, float tick, float duration,
                                 platform::Ease ease);

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    int Step() const { return _step; }
    const glm::vec3& Step1EndPosition() const { return _step1EndPosition; }
    // Where the coin is now, in the space it flies in.
    glm::vec3 CurrentPosition() const;

    void StartAnimation(std::function<void()> completeCallback);

private:
    void PlaceAt(const glm::vec3& position);
    bool FliesInUI() const;

    bool _startAnimation = false;
    glm::vec3 _rotateAdd{0.0f};
    glm::vec3 _randomOffset{0.0f};
    glm::vec3 _step1StartPosition{0.0f};
    glm::vec3 _step1EndPosition{0.0f};
    glm::vec3 _step2EndPosition{0.0f};
    int _step = 1;
    float _step1Duration = 0.3f;  // [Units: s]
    float _step2Duration = 0.7f;  // [Units: s]
    float _tick = 0.0f;
    std::function<void()> _completeCallback;
    CoinUIEntityData* _data = nullptr;
};

}  // namespace arena
