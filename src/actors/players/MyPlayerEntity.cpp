/*
 * Turns joystick input into walking for the local player and keeps the camera and the food around
 * it up to date. The joystick listeners only write MouseDown and MoveDir, and Move sets the
 * agent's speed before handing over to PlayerEntity. RigisterEvent and UnRigisterEvent form a pair
 * that connects and disconnects the joystick and the game events. A timer in OnUpdate drives the
 * food check.
 */
#include "actors/players/MyPlayerEntity.h"

#include <cmath>
#include <memory>

#include "actors/builds/DinoBuildManager.h"
#include "actors/foods/FoodsManager.h"
#include "actors/players/PlayerFsm.h"
#include "actors/players/PlayerServices.h"
#include "analytics/ABTestHelper.h"
#include "core/CameraScaleEvent.h"
#include "core/StartGameEvent.h"
#include "core/camera/Camerafollow.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Transform.h"
#include "platform/ui/VirtualJoystick.h"

namespace arena {

namespace {

constexpr float PressedCameraScale = 1.0f;
constexpr float ReleasedCameraScale = 0.8f;

}  // namespace

MyPlayerEntity::~MyPlayerEntity() {
    // The joystick's listener lists are static and their callbacks capture this object, so they
    // must be gone before it is. Called from a destructor, this runs this class's version even if
    // a subclass overrides it.
    UnRigisterJoystick();
}

void MyPlayerEntity::RigisterEvent() {
    RigisterJoystick();
    GameEntry::Event->Subscribe<CameraScaleEvent>([this](const void*, CameraScaleEvent& e) { OnCameraScale(e); }, this);
    GameEntry::Event->Subscribe<StartGameEvent>([this](const void*, StartGameEvent&) { OnStartGame(); }, this);
}

void MyPlayerEntity::UnRigisterEvent() {
    UnRigisterJoystick();
    GameEntry::Event->UnsubscribeAll(this);
    // The camera must not keep following a hidden player.
    if (Camerafollow* rig = PlayerServices::Follower(); rig != nullptr && rig->GetTarget() == &CachedTransform()) {
        rig->SetTarget(nullptr);
    }
}

void MyPlayerEntity::RigisterJoystick() {
    // A second registration would overwrite the stored ids, and the first listeners could no
    // longer be removed.
    if (m_JoystickRegistered) {
        return;
    }
    m_JoystickRegistered = true;
    m_PressedId = platform::VirtualJoystick::OnPressed.Add([this](const glm::vec2& d) { OnJoystickPressed(d); });
    m_DraggedId = platform::VirtualJoystick::OnDragged.Add([this](const glm::vec2& d) { OnJoystickDragged(d); });
    m_ReleasedId = platform::VirtualJoystick::OnReleased.Add([this](const glm::vec2& d) { OnJoystickReleased(d); });
}

void MyPlayerEntity::UnRigisterJoystick() {
    if (!m_JoystickRegistered) {
        return;
    }
    m_JoystickRegistered = false;
    platform::VirtualJoystick::OnPressed.Remove(m_PressedId);
    platform::VirtualJoystick::OnDragged.Remove(m_DraggedId);
    platform::VirtualJoystick::OnReleased.Remove(m_ReleasedId);
}

void MyPlayerEntity::OnJoystickPressed(const glm::vec2& direction) {
    // Drags are measured from here, so merely touching the stick off centre does not start a walk.
    _oldPointPos = direction;
    if (!PlayerServices::AbTest().ABTest_IdleViewPort()) {
        if (Camerafollow* rig = PlayerServices::Follower()) {
            rig->SetPlayerMouseDownScale(PressedCameraScale);
        }
    }
}

void MyPlayerEntity::OnJoystickDragged(const glm::vec2& direction) {
    // Either axis is enough. After a press at (0, 0), a drag to (0.05, 0.08) is ignored, while
    // (0.15, 0) starts walking.
    if (std::fabs(direction.x - _oldPointPos.x) > DragThreshold ||
        std::fabs(direction.y - _oldPointPos.y) > DragThreshold) {
        MouseDown = true;
    }
    // Once walking, the threshold no longer matters until release: a drag back to (0.05, 0) still
    // steers.
    if (MouseDown) {
        MoveDir.x = direction.x;
        // The stick's up axis becomes depth in the world, as y is height there.
        MoveDir.z = direction.y;
    }
}

void MyPlayerEntity::OnJoystickReleased(const glm::vec2& direction) {
    MoveDir.x = direction.x;
    MoveDir.z = direction.y;
    MouseDown = false;
    if (!PlayerServices::AbTest().ABTest_IdleViewPort()) {
        if (Camerafollow* rig = PlayerServices::Follower()) {
            rig->SetPlayerMouseDownScale(ReleasedCameraScale);
        }
    }
}

void MyPlayerEntity::OnStartGame() {
    if (Camerafollow* rig = PlayerServices::Follower()) {
        rig->SetTarget(&CachedTransform());
    }
}

void MyPlayerEntity::OnCameraScale(const CameraScaleEvent& e) {
    if (Data == nullptr || e.CampType != Data->CampType) {
        return;
    }
    // The camera distance changes only for the player's own camp, and only if the manager confirms
    // the event's level as the maximum for it.
    if (DinoBuildManager::Instance().CurDinoIsMaxLevelInCamp(e.Level, Data->CampType)) {
        if (Camerafollow* rig = PlayerServices::Follower()) {
            rig->SetCameraDistance(e.Scale);
        }
    }
}

void MyPlayerEntity::Move(float dt, float scale) {
    (void)dt;
    // Keeps the direction on the ground plane.
    MoveDir.y = 0.0f;
    if (AgentCharacter == nullptr || Data == nullptr) {
        return;
    }
    // Copied on every move, so a change to the speed in Data takes effect on the next call.
    AgentCharacter->Speed = Data->MoveSpeed;
    PlayerEntity::Move(dt, scale);
}

void MyPlayerEntity::InitFsm() {
    ReplaceFsm(std::make_unique<MyPlayerFsm>(this));
    // The new machine replaces the base one and needs a first state before it can run.
    PlayerFsm->ChangeState(PlayerState::PlayerIdle);
}

void MyPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    PlayerEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Checked after the base update, as the food check is meant only for a player that has its
    // data.
    if (Data == nullptr) {
        return;
    }
    CheckHasFoods(elapseSeconds);
}

void MyPlayerEntity::CheckHasFoods(float dt) {
    _cehckFoodsIntervalAdd += dt;
    if (_cehckFoodsIntervalAdd < _checkFoodsInterval) {
        return;
    }
    // Reset before the early return below, so the experiment is also asked once per interval and
    // not every frame.
    _cehckFoodsIntervalAdd = 0.0f;
    if (PlayerServices::AbTest().ABTest_FoodsRefresh()) {
        return;
    }
    const glm::vec3 position = CachedTransform().Position();
    bool found = false;
    // Only the found flag matters here; the returned food is dropped.
    FoodsManager::Instance().GetNearFoods(found, position, TopUpRange);
    if (!found) {
        platform::Log::Info("plug foods create");
        FoodsManager::Instance().ProduceFoodsAtPosition(position, TopUpCount, TopUpRange);
    }
}

}  // namespace arena
