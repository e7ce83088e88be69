#pragma once

#include <any>
#include <string_view>

#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

class GuideEntityData;

// The bouncing pointer over the place a new player should go (entity 11002, group "GuideTips"). In the tutorial a
// pointer that asks for it pulls the camera over for a moment at half speed, then hands it back to the player.
class GuideEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::GuideEntity;
    // The game runs this fast while the camera visits a pointer.
    static constexpr float CameraMoveGameSpeed = 0.5f;
    // The bounce turns at this rate. [Units: rad/s]
    static constexpr float BounceSpeed = 2.0f;

    GuideEntityData* Data = nullptr;
    platform::Transform* _guidePointer = nullptr;
    float _rot = 0.0f;
    float _moveHeight = 1.0f;      // [Units: m]
    float _cameraKeepTime = 0.5f;  // [Units: s, game time]
    float _outCameraKeepTime = 0.5f;
    // The camera is back with the player (or never left).
    bool _cameraOver = true;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Gives the camera back to the local player at normal speed; once per visit.
    void ResetCamera();

private:
    bool UsesCameraMove() const;
};

}  // namespace arena
