/*
 * Drives a tower through its modes: idle, fighting, growing to a new level and falling. The states
 * act on the owning DinoEntity, switching its trigger, boxes, archers, camp and models; the
 * level-up state alone keeps data, a countdown and the box size it animates. Level-up and death
 * lead back to idle, the one change these states request themselves, so entering a fight, a
 * level-up or a death is decided elsewhere.
 */
#include "actors/builds/DinoStates.h"

#include "actors/builds/BuildConfig.h"
#include "actors/builds/BuildServices.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "core/ConfigKeys.h"
#include "entity/DinoEntityData.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/scene/Collider.h"

namespace arena {

namespace {

using State = KivSpace::Fsm::KivFSMState<DinoEntity, DinoState>;

// One physics step: long enough for the trigger to be seen gone and back.
constexpr float kTriggerRefreshDelay = 0.02f;  // [Units: s]

class DinoIdleState : public State {
public:
    void OnEnter(DinoEntity* owner, DinoFsm*) override {
        // Players already standing inside are detected anew.
        owner->SetTriggerVisible(false);
        GameEntry::Scheduler->Delay(owner, kTriggerRefreshDelay, [owner] { owner->SetTriggerVisible(true); });
    }
    void OnUpdate(DinoEntity* owner, DinoFsm*, float dt) override {
        // Public marks a site of no camp, so an idle tower starts shooting once a camp holds it.
        if (owner->GetCampType() != CampType::Public) {
            owner->AttrackPlayer(dt);
        }
    }
};

class DinoAtrrackState : public State {
public:
    void OnUpdate(DinoEntity* owner, DinoFsm*, float dt) override {
        // Soldiers are shot at in this state alone; idle and level-up call AttrackPlayer without
        // AttrackEnemy.
        owner->AttrackPlayer(dt);
        owner->AttrackEnemy(dt);
    }
};

class DinoLevelUpState : public State {
public:
    void OnEnter(DinoEntity* owner, DinoFsm*) override {
        // The player must be told to stop loading before the reference is dropped, because the
        // reference is what leads to it.
        if (Entity* player = owner->CachedPlayerEntity.Get()) {
            BuildServices::Instance().Actors().CancleLoadBuild(player);
        }
        owner->CachedPlayerEntity.Reset();
        _levelUpTime = GameEntry::Tuning->TowerLevelUpInterval;
        owner->SetTriggerVisible(false);
        _colliderSize = owner->BodySize();
        // Without data the target equals the present size, so the speed becomes zero. Otherwise
        // the difference is spread evenly: from 2 m to 3 m in 0.5 s gives 2 m/s.
        const glm::vec3 target = owner->Data != nullptr ? owner->Data->ColliderSize : _colliderSize;
        // A zero interval would divide by zero; the box then takes its size on leaving.
        _colliderSizeSpeed = _levelUpTime > 0.0f ? (target - _colliderSize) / _levelUpTime : glm::vec3(0.0f);
        owner->PlayLevelUpTurn(_levelUpTime);
        if (owner->GetCampType() == CampType::Camp1) {
            BuildServices::Instance().Ads().ShowGameInter();
        }
    }
    void OnUpdate(DinoEntity* owner, DinoFsm* fsm, float dt) override {
        owner->AttrackPlayer(dt);
        _colliderSize += _colliderSizeSpeed * dt;
        if (owner->_colliders.size() == 2) {
            owner->_colliders[1]->SetSize(_colliderSize);
        }
        // The last step can overshoot. With 0.5 s at 2 m/s and steps of 0.2 s, three steps grow
        // the box by 1.2 m instead of 1 m; OnExit then sets the exact size.
        _levelUpTime -= dt;
        if (_levelUpTime <= 0.0f) {
            ChangeState(fsm, DinoState::DinoIdle);
        }
    }
    void OnExit(DinoEntity* owner, DinoFsm*, bool isShutdown) override {
        if (isShutdown) {
            return;
        }
        owner->SetTriggerVisible(true);
        if (owner->Data != nullptr) {
            owner->ResizeColliderSize(owner->Data->ColliderSize);
        }
        owner->ShowArchers();
    }

private:
    float _levelUpTime = 0.0f;
    glm::vec3 _colliderSizeSpeed{0.0f};
    glm::vec3 _colliderSize{0.0f};
};

class DinoDeathState : public State {
public:
    void OnEnter(DinoEntity* owner, DinoFsm* fsm) override {
        DinoBuildManager::Instance().LastDinoBuild = TransformRef(&owner->CachedTransform());
        for (auto& pieces : owner->_childNodes) {
            for (platform::Transform* piece : pieces) {
                piece->GetGameObject().SetActive(false);
            }
        }
        // Read before SetCampType overwrites it, since the defeat check below needs the camp that
        // lost the tower.
        const CampType oldCamp = owner->GetCampType();
        owner->SetCampType(CampType::Public);
        ChangeState(fsm, DinoState::DinoIdle);
        if (CurrentGameState() == GameState::Start) {
            DinoBuildManager::Instance().CheckPlayerDeath(oldCamp);
        }
    }
};

// Registered for completeness; nothing enters it.
class DinoeBuildState : public State {};

}  // namespace

void AddDinoStates(DinoFsm& fsm) {
    fsm.AddState<DinoIdleState>(DinoState::DinoIdle);
    fsm.AddState<DinoAtrrackState>(DinoState::DinoAtrrack);
    fsm.AddState<DinoDeathState>(DinoState::DinoDeath);
    fsm.AddState<DinoLevelUpState>(DinoState::DinoLevelUp);
    fsm.AddState<DinoeBuildState>(DinoState::DinoeBuild);
}

}  // namespace arena
