/*
 * Turns a primary tap on the map area into opening the reward box under it. OnPointerClick passes
 * the tap position to BoxAt, which casts a ray from the camera currently shown and matches the
 * struck collider to a loaded entity; a tap that finds no box does nothing.
 */
#include "ui/frontend/ScreenRaycastComponent.h"

#include "core/camera/Camerafollow.h"
#include "core/level/LevelReader.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityInstance.h"
#include "platform/entity/EntityManager.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "ui/frontend/MapRewardBoxEntity.h"

namespace arena {

void ScreenRaycastComponent::OnPointerClick(platform::PointerEventData& eventData) {
    if (!eventData.IsPrimary()) {
        return;
    }
    if (MapRewardBoxEntity* box = BoxAt(eventData.Position)) {
        box->ShowRewardUI();
    }
}

MapRewardBoxEntity* ScreenRaycastComponent::BoxAt(const glm::vec2& screen) {
    Camerafollow* rig = LevelReader::Instance().CameraFollower;
    if (rig == nullptr) {
        return nullptr;
    }
    // The tap lands on what the player sees.
    platform::Camera* camera = rig->ShownCamera();
    if (camera == nullptr) {
        return nullptr;
    }
    glm::vec3 origin(0.0f);
    glm::vec3 direction(0.0f);
    camera->ScreenPointToRay(screen, origin, direction);
    const auto hit = GameEntry::Physics->Raycast(origin, direction, RayLength);
    if (!hit || hit->Hit == nullptr) {
        return nullptr;
    }
    const platform::Transform& struck = hit->Hit->GetGameObject().GetTransform();
    // The hit names a collider, not its entity, so the owner is found by testing whose object tree
    // contains it. Entities with other logic fail the cast, and a collider outside every box gives
    // nullptr.
    for (platform::EntityInstance* entity : GameEntry::Entity->GetAllLoadedEntities()) {
        auto* box = dynamic_cast<MapRewardBoxEntity*>(entity->Logic());
        if (box != nullptr && entity->Handle() != nullptr && struck.IsChildOf(entity->Handle()->GetTransform())) {
            return box;
        }
    }
    return nullptr;
}

}  // namespace arena
