/*
 * Bounces a pointer above a guide node and can lend it the camera for a moment. OnShow ties the
 * entity to its node and, if UsesCameraMove agrees, aims the camera here and slows the game.
 * OnUpdate moves the pointer and counts the visit down, and ResetCamera ends the visit from there
 * or from OnHide. _cameraOver is false only during a visit, so speed and target are handed back
 * once.
 */
#include "ui/match/GuideEntity.h"

#include <cmath>

#include "actors/common/ILevelGuide.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "core/camera/Camerafollow.h"
#include "core/level/LevelReader.h"
#include "entity/GuideEntityData.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"

namespace arena {

void GuideEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<GuideEntityData>();
    _rot = 0.0f;
    // Set before the early returns below, so that a pointer hidden at once leaves ResetCamera
    // nothing to undo.
    _cameraOver = true;
    _cameraKeepTime = 0.5f;
    if (Data == nullptr || Data->GuideNode == nullptr) {
        platform::Log::Warning("Guide entity '{0}' has no guide node.", Id());
        HideSelf();
        return;
    }
    Data->GuideNode->CachedGuideEntity(this);
    // The node may have taken the pointer away at once.
    if (!Available()) {
        return;
    }
    _guidePointer = CachedTransform().Find("Pointer");
    if (!UsesCameraMove()) {
        return;
    }
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetTarget(&CachedTransform());
        rig->LocalPosLerpT = 0.0f;
    }
    GameEntry::Base->SetGameSpeed(CameraMoveGameSpeed);
    _cameraKeepTime = 0.5f;
    _cameraOver = false;
}

void GuideEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr) {
        return;
    }
    _rot += BounceSpeed * elapseSeconds;
    if (_guidePointer != nullptr) {
        glm::vec3 local = _guidePointer->LocalPosition();
        // The absolute value folds the sine, so the pointer only rises above the node's height, by
        // 0 to _moveHeight. One bounce takes half a turn, about 1.57 s at 2 rad/s.
        local.y = Data->GuideNode->GetGuidePointerHeight() + std::fabs(std::sin(_rot) * _moveHeight);
        _guidePointer->SetLocalPosition(local);
    }
    _cameraKeepTime -= elapseSeconds;
    if (_cameraKeepTime <= 0.0f) {
        ResetCamera();
    }
}

void GuideEntity::OnHide(bool isShutdown, const std::any& userData) {
    // A pointer taken away early must not leave the game slowed down or the camera on it.
    ResetCamera();
    Data = nullptr;
    _guidePointer = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void GuideEntity::ResetCamera() {
    if (_cameraOver) {
        return;
    }
    _cameraOver = true;
    GameEntry::Base->SetGameSpeed(1.0f);
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->LocalPosLerpT = 0.0f;
        // With no Camp1 player the target is cleared only if it is still this pointer; a target
        // set by someone else in the meantime is kept.
        if (PlayerEntity* player = PlayerManager::Instance().GetPlayerWithCamp(CampType::Camp1)) {
            rig->SetTarget(&player->CachedTransform());
        } else if (rig->GetTarget() == &CachedTransform()) {
            rig->SetTarget(nullptr);
        }
    }
}

bool GuideEntity::UsesCameraMove() const {
    // Needs Data and its GuideNode; OnShow tests both before it asks.
    return Data->ShowCameraAnim && Data->GuideNode->UseGuide();
}

}  // namespace arena
