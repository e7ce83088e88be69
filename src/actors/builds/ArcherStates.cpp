/*
 * Runs an archer through four states: two that hold the idle pose and two that loose at most one
 * bullet and then fall back to idle. An attack reads its target and frame delay from the machine's
 * data on entry, so both must be set before the state change. It then counts updates down, fires,
 * and waits out the rest of the shot. Bullet type, power and camp are taken from the owning tower
 * at the moment of firing.
 */
#include "actors/builds/ArcherStates.h"

#include "actors/builds/BuildServices.h"
#include "actors/builds/BulletEntity.h"
#include "actors/builds/DinoEntity.h"
#include "actors/common/IDamage.h"
#include "entity/BulletEntityData.h"
#include "entity/DinoEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/LogicRef.h"
#include "entity/MathUtility.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

using State = KivSpace::Fsm::KivFSMState<ArcherEntity, ArcherState>;

// Scatter of a shot at the local player and at everyone else. [Units: m]
constexpr float kMyPlayerScatter = 5.0f;
constexpr float kOtherScatter = 1.0f;
constexpr float kScatterHeight = 0.2f;

class ArcherProduceState : public State {
public:
    void OnEnter(ArcherEntity* owner, ArcherFsm*) override { owner->PlayAnimation(ArcherEntity::AnimIdle); }
};

class ArcherIdleState : public State {
public:
    void OnEnter(ArcherEntity* owner, ArcherFsm*) override { owner->PlayAnimation(ArcherEntity::AnimIdle); }
    // A fixed share per update, not per second: at 0.1, about 35% of the turn is left after ten
    // updates.
    void OnUpdate(ArcherEntity* owner, ArcherFsm*, float) override { owner->TurnToSpawn(); }
};

class ArcherAttrackState : public State {
public:
    void OnEnter(ArcherEntity* owner, ArcherFsm* fsm) override {
        DinoEntity* tower = owner->Owner();
        // Hold time after the shot: half the tower's AttrackSpeed, so 1.0 gives 0.5 s, or 0.2 s
        // when there is no tower.
        _attrackAnimTime = tower != nullptr ? tower->AttrackSpeed() * 0.5f : 0.2f;
        _attrackTarget = GetAttrackTarget(fsm);
        Entity* target = _attrackTarget.Get();
        _isMyPlayer = target != nullptr && IsPlayerTarget() && BuildServices::Instance().Actors().IsMyPlayer(target);
        const int* delay = fsm->GetData<int>("DelayFream");
        // The extra one pays for the decrement OnUpdate makes before its test: no delay gives 1
        // and fires on the first update, a delay of 2 gives 3 and fires on the third.
        _delayFream = (delay != nullptr ? *delay : 0) + 1;
        _fired = false;
    }

    void OnUpdate(ArcherEntity* owner, ArcherFsm* fsm, float dt) override {
        owner->TurnToSpawn();
        // After the shot the target no longer matters, and the early return keeps a second bullet
        // from leaving.
        if (_fired) {
            _attrackAnimTime -= dt;
            if (_attrackAnimTime <= 0.0f) {
                ChangeState(fsm, ArcherState::ArcherIdle);
            }
            return;
        }
        _delayFream -= 1;
        // Resolved again each update because the target can go away during the delay; the attack
        // is then dropped without a shot.
        Entity* target = _attrackTarget.Get();
        if (target == nullptr) {
            ChangeState(fsm, ArcherState::ArcherIdle);
            return;
        }
        if (_delayFream <= 0) {
            Fire(*owner, *target);
            // Set even if Fire found no tower, so the archer still returns to idle after the hold
            // time instead of retrying.
            _fired = true;
        }
    }

protected:
    virtual LogicRef<Entity> GetAttrackTarget(ArcherFsm* fsm) {
        const auto* target = fsm->GetData<LogicRef<Entity>>("Target");
        return target != nullptr ? *target : LogicRef<Entity>();
    }
    virtual bool IsPlayerTarget() const { return true; }

private:
    void Fire(ArcherEntity& owner, Entity& target) {
        DinoEntity* tower = owner.Owner();
        if (tower == nullptr || tower->Data == nullptr) {
            return;
        }
        const float spread = _isMyPlayer ? kMyPlayerScatter : kOtherScatter;
        // Both axes are drawn independently, so the offsets fill a square: 10 m wide for the local
        // player, 2 m for others.
        const float x = MathUtility::Random(-spread, spread);
        const float z = MathUtility::Random(-spread, spread);
        const glm::vec3 scatter(x, kScatterHeight, z);
        // Turn first, then read the start point, so a fire point that moves with the archer is
        // taken in its aiming pose.
        owner.CachedTransform().LookAt(target.CachedTransform().Position());
        const glm::vec3 from =
            owner.FirePoint != nullptr ? owner.FirePoint->Position() : owner.CachedTransform().Position();
        IDamage* damage = dynamic_cast<IDamage*>(&target);
        auto data = EntityDataFactory::BulletEntityData(tower->Data->BulletId, from, LogicRef<Entity>::From(&target),
                                                        tower->Data->Power, tower->GetCampType(), scatter,
                                                        damage != nullptr, LogicRef<IDamage>::From(damage));
        if (data != nullptr) {
            EntityExtension::ShowEntity(*GameEntry::Entity, BulletEntity::LogicTypeName, EntityGroups::Bullet, 0,
                                        std::move(data));
        }
    }

    LogicRef<Entity> _attrackTarget;
    float _attrackAnimTime = 0.2f;  // [Units: s]
    int _delayFream = 0;
    bool _isMyPlayer = false;
    bool _fired = false;
};

// Any entity may be the target; the narrow scatter always applies.
class ArcherAttrackEnemyState : public ArcherAttrackState {
protected:
    bool IsPlayerTarget() const override { return false; }
};

}  // namespace

void AddArcherStates(ArcherFsm& fsm) {
    fsm.AddState<ArcherProduceState>(ArcherState::ArcherProduce);
    fsm.AddState<ArcherIdleState>(ArcherState::ArcherIdle);
    fsm.AddState<ArcherAttrackState>(ArcherState::ArcherAttrack);
    fsm.AddState<ArcherAttrackEnemyState>(ArcherState::ArcherAttrackEnemy);
}

}  // namespace arena
