/*
 * Flies a bullet along an arc fixed at launch and then keeps it lying for a moment before it hides
 * itself. OnShow takes the spawn data, colours the mesh by camp and starts a two-state machine,
 * which OnUpdate drives. The flight state moves the transform and uses up MoveInterval in the
 * shared data; the landed state applies any forced damage once, on entry. Collision code works
 * through the IBullet methods, which accept hits only during flight.
 */
#include "actors/builds/BulletEntity.h"

#include <cmath>

#include "actors/builds/BuildConfig.h"
#include "actors/common/IDamage.h"
#include "core/ConfigKeys.h"
#include "entity/BulletEntityData.h"
#include "entity/MatManager.h"
#include "entity/MathUtility.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

using State = KivSpace::Fsm::KivFSMState<BulletEntity, BulletState>;

// The arc passes this far above the target's height when the flight time is up. [Units: m]
constexpr float kArcClearance = 1.0f;

class BulletAttrackState : public State {
public:
    void OnEnter(BulletEntity* owner, BulletFsm* fsm) override {
        _jumpSpeed = MathUtility::Random(5.0f, 20.0f);
        _jumpHeight = MathUtility::Random(3.0f, 10.0f);
        BulletEntityData& data = *owner->Data;
        Entity* target = data.TargetEntity.Get();
        const glm::vec3 start = owner->CachedTransform().Position();
        _targetPos = target != nullptr ? target->CachedTransform().Position() : start;
        const float t = data.MoveInterval;
        if (t <= 0.0f) {
            // No flight time: it lands where it is.
            ChangeState(fsm, BulletState::BulletRecory);
            return;
        }
        // Solves for the fall rate that leaves the bullet kArcClearance above the target's height
        // after t seconds. On level ground with t = 1 and _jumpSpeed = 10 this is |0 + 1 - 10| * 2
        // = 18, and 10 - 18 / 2 leaves 1 m.
        _g = std::fabs((_targetPos.y - start.y + kArcClearance - _jumpSpeed * t) * 2.0f / t / t);
        // Sideways speed stays constant for the whole flight: the distance to the scattered aim
        // point over t, so 20 m in 2 s gives 10 m/s.
        _moveDir = glm::vec3((_targetPos.x + data.TargetPosOffset.x - start.x) / t, _jumpSpeed,
                             (_targetPos.z + data.TargetPosOffset.z - start.z) / t);
    }

    void OnUpdate(BulletEntity* owner, BulletFsm* fsm, float dt) override {
        platform::Transform& transform = owner->CachedTransform();
        // Speed is stepped before position, so the flown arc sinks slightly below the exact one:
        // at 60 updates a second the example above ends about 0.15 m lower.
        _moveDir.y -= _g * dt;
        glm::vec3 position = transform.Position();
        // A zero direction would give LookAt nothing to face.
        if (_moveDir != glm::vec3(0.0f)) {
            transform.LookAt(position + _moveDir);
        }
        position += _moveDir * dt;
        owner->Data->MoveInterval -= dt;
        // The target's launch-time height acts as the floor; the bullet is snapped onto it so a
        // long frame cannot leave it underneath.
        if (position.y < _targetPos.y) {
            position.y = _targetPos.y;
            transform.SetPosition(position);
            ChangeState(fsm, BulletState::BulletRecory);
            return;
        }
        transform.SetPosition(position);
        if (owner->Data->MoveInterval <= 0.0f) {
            ChangeState(fsm, BulletState::BulletRecory);
        }
    }

private:
    glm::vec3 _targetPos{0.0f};
    glm::vec3 _moveDir{0.0f};
    float _jumpHeight = 0.0f;
    float _jumpSpeed = 0.0f;
    float _g = 0.0f;
};

class BulletRecoryState : public State {
public:
    void OnEnter(BulletEntity* owner, BulletFsm*) override {
        _keepTime = GameEntry::Tuning->BulletKeepTime;
        const BulletEntityData& data = *owner->Data;
        // Forced damage lands here without any collision; the reference is resolved now, as the
        // target may have gone during the flight.
        if (data.ForeceDamage) {
            if (IDamage* damage = data.Damage.Get()) {
                damage->DamageReduce(-data.Power, data.CampType);
            }
        }
    }
    void OnUpdate(BulletEntity* owner, BulletFsm*, float dt) override {
        _keepTime -= dt;
        if (_keepTime <= 0.0f) {
            owner->HideSelf();
        }
    }

private:
    float _keepTime = 0.0f;  // [Units: s]
};

}  // namespace

BulletEntity::BulletEntity() = default;
BulletEntity::~BulletEntity() = default;

void BulletEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    _canUse = true;
    Data = GetEntityData<BulletEntityData>();
    if (Data == nullptr) {
        platform::Log::Error("Bullet entity '{0}' has no bullet data.", Id());
        _canUse = false;
        return;
    }
    MeshRenderer = GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true);
    if (MeshRenderer != nullptr && !MeshRenderer->Materials.empty()) {
        if (auto mat = MatManager::Instance().GetWoodMat(Data->CampType)) {
            MeshRenderer->Materials[0] = *mat;
        }
    }
    BulletFsm = std::make_unique<::arena::BulletFsm>(this);
    BulletFsm->AddState<BulletAttrackState>(BulletState::BulletAttrack);
    BulletFsm->AddState<BulletRecoryState>(BulletState::BulletRecory);
    // With the target already gone there is nothing to aim at, so the bullet skips the flight and
    // only waits to be hidden.
    BulletFsm->LaunchWithState(Data->TargetEntity.Get() != nullptr ? BulletState::BulletAttrack
                                                                   : BulletState::BulletRecory);
}

void BulletEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Cleared first, so CanUse answers false without asking the machine that is about to be shut
    // down.
    _canUse = false;
    if (BulletFsm != nullptr) {
        BulletFsm->Shutdown();
    }
    Entity::OnHide(isShutdown, userData);
}

void BulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Both are needed: a show without data leaves Data null while a machine from an earlier show
    // may still exist, and the states dereference Data unchecked.
    if (BulletFsm != nullptr && Data != nullptr) {
        BulletFsm->Update(elapseSeconds);
    }
}

bool BulletEntity::CanUse() {
    return _canUse && BulletFsm != nullptr && CurrentState() == BulletState::BulletAttrack;
}

int BulletEntity::AttrackPower() {
    return Data != nullptr ? Data->Power : 0;
}

void BulletEntity::ColliderFadeBack() {
    // A single-target bullet is spent by its first hit, while a range-damage one stays usable
    // until it lands.
    if (Data == nullptr || !Data->IsDamageRange) {
        _canUse = false;
    }
}

CampType BulletEntity::GetCampType() {
    return Data != nullptr ? Data->CampType : CampType::Public;
}

BulletState BulletEntity::CurrentState() const {
    return BulletFsm != nullptr ? BulletFsm->CurrentStateKey() : BulletState::BulletRecory;
}

}  // namespace arena
