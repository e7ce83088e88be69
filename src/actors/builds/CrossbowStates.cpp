/*
 * Drives the cycle of a crossbow: it waits locked, then loads and fires in turn.
 * CrossbowEntity::Fill ends the locked state; after that, loading and firing hand over to each
 * other on their own timers. They pass the shot along through the owner's CachedBullet, which is
 * filled on loading and cleared on firing.
 */
#include "actors/builds/CrossbowStates.h"

#include "actors/builds/BuildServices.h"
#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/DinoBuildComponent.h"
#include "entity/CrossbowEntityData.h"
#include "entity/EffectData.h"
#include "entity/EntityExtension.h"
#include "entity/EntityTypeIds.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace arena {

namespace {

using State = KivSpace::Fsm::KivFSMState<CrossbowEntity, CrossbowState>;

void TurnBow(CrossbowEntity& owner, const glm::vec3& euler, float seconds, platform::Ease ease) {
    platform::Transform* bow = owner.RotationBow;
    if (bow == nullptr) {
        return;
    }
    // Ends a turn still running on this bow, or two tweens would set its rotation at once.
    GameEntry::Tween->Kill(bow);
    GameEntry::Tween
        ->To<glm::quat>(
            bow, [bow] { return bow->LocalRotation(); }, [bow](const glm::quat& q) { bow->SetLocalRotation(q); },
            platform::Transform::EulerToQuat(euler), seconds)
        ->SetEase(ease);
}

// Locked: waits for the food that unlocks it.
class CrossbowProduceState : public State {
public:
    void OnEnter(CrossbowEntity* owner, CrossbowFsm*) override {
        if (CannonBuildComponent* site = owner->Comp()) {
            site->Unlock();
        }
    }
    void OnExit(CrossbowEntity* owner, CrossbowFsm*, bool isShutdown) override {
        // A shutdown is no unlock, so it brings neither effect nor food.
        if (isShutdown || owner->Data == nullptr) {
            return;
        }
        owner->SetCrossBowVisible(true);
        auto effect = std::make_shared<EffectData>(EntityTypeIds::CrossbowProduceEffect);
        effect->SetPosition(owner->CachedTransform().Position());
        EntityExtension::ShowEffect(*GameEntry::Entity, effect);
        if (owner->GetCampType() == CampType::Camp1) {
            BuildServices::Instance().Ads().ShowGameInter();
        }
        owner->ProduceFoods(owner->Data->UnlockFill);
    }
};

class CrossbowLoadState : public State {
public:
    void OnEnter(CrossbowEntity* owner, CrossbowFsm*) override {
        if (CannonBuildComponent* site = owner->Comp()) {
            site->Fill();
        }
        _loadTime = 0.1f;
        // Food is taken only on entry, so food stored later waits for the next round. A piece that
        // is still loaded stays, and no second one is taken.
        if (owner->CachedBullet.Get() == nullptr) {
            owner->CachedBullet = LogicRef<Entity>::From(owner->TakeOutFood(true));
        }
        if (owner->CachedBullet.Get() != nullptr) {
            TurnBow(*owner, glm::vec3(_rotationAngle, 0.0f, 0.0f), _loadTime, platform::Ease::InOutBack);
        }
    }
    void OnUpdate(CrossbowEntity* owner, CrossbowFsm* fsm, float dt) override {
        // Without a target the wait stands still and the crossbow stays in this state.
        if (owner->Target == nullptr) {
            return;
        }
        _loadTime -= dt;
        if (owner->CrossBow != nullptr) {
            owner->CrossBow->LookAt(owner->Target->GetTransform().Position());
        }
        // The change comes even with nothing loaded; the empty round leads back to OnEnter, which
        // looks for food again.
        if (_loadTime <= 0.0f) {
            ChangeState(fsm, CrossbowState::CrossbowAttrack);
        }
    }

private:
    float _rotationAngle = 60.0f;  // [Units: degrees]
    float _loadTime = 0.5f;        // [Units: s]
};

class CrossbowAttrackState : public State {
public:
    void OnEnter(CrossbowEntity* owner, CrossbowFsm*) override {
        // AttrackSpeed is a wait in seconds, not a rate: at 1.0, with 0.1 s of loading, a shot
        // comes about every 1.1 s.
        _keepTime = owner->Data != nullptr ? owner->Data->AttrackSpeed : 0.0f;
        Entity* piece = owner->CachedBullet.Get();
        if (piece != nullptr) {
            TurnBow(*owner, glm::vec3(0.0f), _keepTime, platform::Ease::Linear);
            BuildServices::Instance().Actors().FireFood(piece, owner->GetPower());
        }
        // Otherwise the next load would keep this piece and take no new food, and ReleaseFoods
        // could hide it after it was fired.
        owner->CachedBullet.Reset();
    }
    void OnUpdate(CrossbowEntity*, CrossbowFsm* fsm, float dt) override {
        _keepTime -= dt;
        if (_keepTime <= 0.0f) {
            ChangeState(fsm, CrossbowState::CrossbowLoad);
        }
    }

private:
    float _keepTime = 0.5f;  // [Units: s]
};

}  // namespace

// Has to run before the machine is launched, since the launch and the later changes name these
// keys.
void AddCrossbowStates(CrossbowFsm& fsm) {
    fsm.AddState<CrossbowProduceState>(CrossbowState::CrossbowProduce);
    fsm.AddState<CrossbowLoadState>(CrossbowState::CrossbowLoad);
    fsm.AddState<CrossbowAttrackState>(CrossbowState::CrossbowAttrack);
}

}  // namespace arena
