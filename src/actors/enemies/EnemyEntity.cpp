/*
 * Runs a soldier from show to hide. Showing it finds its parts, enters it in EnemyProduceManager's
 * living list and starts the state machine; each update ticks that machine, and the methods for
 * walking, searching, turning and shooting serve its states. Bullets that touch the soldier and
 * forced damage meet in ReduceHp, which switches to the death state. The soldier's own shots do no
 * damage here: they are bullet entities that carry its power, camp and target.
 */
#include "actors/enemies/EnemyEntity.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/builds/DinoEntity.h"
#include "actors/common/ActorLookup.h"
#include "actors/common/IBullet.h"
#include "actors/enemies/EnemyFsm.h"
#include "actors/enemies/EnemyProduceManager.h"
#include "actors/enemies/IEnemyPlayers.h"
#include "entity/BulletEntityData.h"
#include "entity/EnemyEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/MatManager.h"
#include "entry/GameEntry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace arena {

EnemyEntity::EnemyEntity() = default;
EnemyEntity::~EnemyEntity() = default;

void EnemyEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<EnemyEntityData>();
    // The counters and the planning timer start afresh on each show, so a soldier shown again does
    // not inherit the budget of its earlier life.
    _attrackCount = 0;
    _pathPlanCount = 0;
    _sinceReplan = ReplanInterval;
    // Moves the soldier from the manager's pending list to its living list, so the check for the
    // end of the waves keeps seeing it.
    EnemyProduceManager::Instance().CachedEnemy(this);
    FirePoint = CachedTransform().Find("FirePoint");
    platform::GameObject& self = GetGameObject();
    _animator = self.GetComponentInChildren<platform::Animator>(true);
    _navMeshAgent = self.GetComponent<platform::NavMeshAgent>();
    if (_navMeshAgent == nullptr) {
        // The soldier models carry no agent of their own; every soldier walks on the level's mesh.
        _navMeshAgent = &self.AddComponent<platform::NavMeshAgent>();
    }
    _navMeshAgent->Speed = Data != nullptr ? Data->MoveSpeed : 0.0f;
    _navMeshAgent->Warp(CachedTransform().Position());
    // The machine comes after data, fire point, animator and agent are set, because entering a
    // state may use them at once.
    InitFsm();
    if (EnemyFsm != nullptr) {
        EnemyFsm->ChangeState(EnemyState::EnemyProduce);
    }
    InitMat();
}

void EnemyEntity::OnHide(bool isShutdown, const std::any& userData) {
    // ForgetEnemy rather than RemoveEnemy: a hide only drops the pointer and must not set off the
    // check that can end the match. The list holds raw pointers, so a hidden soldier left in it
    // would still be found by range searches.
    if (EnemyProduceManager::HasInstance()) {
        EnemyProduceManager::Instance().ForgetEnemy(this);
    }
    if (EnemyFsm != nullptr) {
        // The hide may come from inside a state's update, so the machine is only shut down here and replaced on
        // the next show.
        EnemyFsm->Shutdown();
    }
    Entity::OnHide(isShutdown, userData);
}

void EnemyEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Counted before the machine runs, so a Move asked for by a state in this frame already sees
    // the new time.
    _sinceReplan += elapseSeconds;
    if (EnemyFsm != nullptr) {
        EnemyFsm->Update(elapseSeconds);
    }
}

void EnemyEntity::OnTriggerEnter(platform::Collider& other) {
    if (!Available()) {
        return;
    }
    IBullet* bullet = FindOnSelfOrParent<IBullet>(other);
    if (bullet == nullptr || bullet->GetCampType() == CampType::Camp2) {
        return;
    }
    // ReduceHp adds its argument, so the bullet's power is negated: a power of 5 arrives as -5.
    ReduceHp(-bullet->AttrackPower());
}

void EnemyEntity::DamageReduce(int count, CampType campType) {
    (void)campType;
    // The count is already negative for damage and is passed on unchanged. The camp is ignored, so
    // the caller decides who may hurt the soldier.
    ReduceHp(count);
}

void EnemyEntity::ReduceHp(int hp) {
    if (Data == nullptr) {
        return;
    }
    // Exactly 0 is already death: 10 Hp and a hit of -10 change the state, while a hit of -9
    // leaves the soldier alive with 1.
    Data->Hp += hp;
    if (Data->Hp <= 0 && EnemyFsm != nullptr) {
        EnemyFsm->ChangeState(EnemyState::EnemyDeath);
    }
}

void EnemyEntity::Move(const glm::vec3& pos) {
    if (_navMeshAgent == nullptr) {
        return;
    }
    // Searching soldiers ask every frame, chasing a player who moves every frame; a search per request was most
    // of a soldier's cost.
    const float moved = glm::distance(_navMeshAgent->Destination(), pos);
    // A path still being computed counts as walking; otherwise the search would be restarted
    // before it could finish.
    const bool walking = _navMeshAgent->HasPath() || _navMeshAgent->PathPending();
    if (walking && moved < ReplanDistance) {
        return;
    }
    // This budget does not ask whether the soldier is walking, so a goal without a path is not
    // searched for every frame either. With a goal 1 m away from the old destination, a request
    // 0.1 s after the last plan is dropped and one after 0.25 s is planned; a jump of 5 m is
    // planned at once. The count lets the first request through.
    if (_pathPlanCount > 0 && _sinceReplan < ReplanInterval && moved < ReplanJumpDistance) {
        return;
    }
    _sinceReplan = 0.0f;
    ++_pathPlanCount;
    _navMeshAgent->SetDestination(pos);
}

void EnemyEntity::StopMove(bool stop) {
    if (_navMeshAgent != nullptr) {
        _navMeshAgent->SetStopped(stop);
    }
}

std::string_view EnemyEntity::AttackClipName() const {
    // A soldier without data is treated like the kinds that do not shoot.
    return Data != nullptr && Data->EnemyType == EnemyType::Arch ? "Ani_Shoot" : "Ani_Attack";
}

void EnemyEntity::PlayAnim(EnemyState state) {
    if (_animator == nullptr) {
        return;
    }
    std::string_view clip;
    switch (state) {
        case EnemyState::EnemyProduce:
            clip = "Ani_Idle";
            break;
        case EnemyState::EnemySerch:
            clip = "Ani_Run";
            break;
        case EnemyState::EnemyAttrack:
        case EnemyState::EnemyAttrackBuild:
            clip = AttackClipName();
            break;
        case EnemyState::EnemyDeath:
            clip = "Ani_Death2";
            break;
        case EnemyState::EnemySuccess:
            clip = "Ani_Cheering";
            break;
    }
    _animator->CrossFade(clip, AnimFadeSeconds);
}

void EnemyEntity::AttrackAnim() {
    // The animator has no triggers: the trigger's transition into the attack clip is played directly.
    ++_attrackCount;
    if (_animator != nullptr) {
        _animator->CrossFade(AttackClipName(), AnimFadeSeconds);
    }
}

Entity* EnemyEntity::GetLocalPlayerEntity() const {
    // The player view is linked from outside by RegisterEnemyManagers; until then there is no
    // player to find and callers get nullptr.
    IEnemyPlayers* players = EnemyProduceManager::Instance().Players();
    return players != nullptr ? players->GetLocalPlayer() : nullptr;
}

DinoBuildComponent* EnemyEntity::SearchTower() const {
    // Camp2 is the soldier's own camp, passed so that its own sites are left out of the search.
    return DinoBuildManager::Instance().GetRangetTower(Position(), TowerSearchRange, CampType::Camp2);
}

DinoBuildComponent* EnemyEntity::SearchNearTower() const {
    return DinoBuildManager::Instance().GetRangetNearTower(Position(), TowerSearchRange, CampType::Camp2);
}

namespace {

bool ShowBullet(std::shared_ptr<BulletEntityData> data) {
    // Data that could not be made costs the shot only. Both callers ignore the result, as the
    // attack animation has already been started by then.
    if (data == nullptr) {
        return false;
    }
    return EntityExtension::ShowEntity(*GameEntry::Entity, EntityLogicTypes::BulletEntity, EntityGroups::Bullet, 0,
                                       std::move(data));
}

}  // namespace

void EnemyEntity::ShootPlayer(Entity* player) {
    // The animation is started before the checks, so an attack whose target has gone is still
    // played and counted, only without a bullet.
    AttrackAnim();
    if (player == nullptr || Data == nullptr) {
        return;
    }
    // A model without a FirePoint child shoots from the soldier's own position.
    const glm::vec3 from = FirePoint != nullptr ? FirePoint->Position() : Position();
    // The player is only the target to fly to: the forced-damage flag is false and the damage
    // receiver is left empty, so the hit depends on touch.
    ShowBullet(EntityDataFactory::BulletEntityData(Data->BulletId, from, LogicRef<Entity>::From(player),
                                                   Data->AttrackPower, CampType::Camp2, glm::vec3(0.0f), false, {}));
}

void EnemyEntity::AttrackBuild(DinoBuildComponent* site) {
    AttrackAnim();
    if (site == nullptr || Data == nullptr) {
        return;
    }
    DinoEntity* tower = site->GetTowerRender();
    // A site can be without a tower; the soldier then swings at it but no bullet is made.
    if (tower == nullptr) {
        return;
    }
    const glm::vec3 from = FirePoint != nullptr ? FirePoint->Position() : Position();
    // The tower is passed twice, as the target to fly to and as the IDamage that takes the forced
    // damage.
    ShowBullet(EntityDataFactory::BulletEntityData(Data->BulletId, from, LogicRef<Entity>::From(tower),
                                                   Data->AttrackPower, CampType::Camp2, glm::vec3(0.0f), true,
                                                   LogicRef<IDamage>::From(tower)));
}

void EnemyEntity::TurnTowards(const glm::vec3& point, float fraction) {
    platform::Transform& transform = CachedTransform();
    glm::vec3 dir = point - transform.Position();
    // Height is dropped so that a soldier aiming at something higher or lower turns without
    // tilting.
    dir.y = 0.0f;
    // The squared length is compared, so the limit is 0.0001 m. Normalizing a zero vector would
    // give NaN and spoil the rotation.
    if (glm::dot(dir, dir) < 1e-8f) {
        return;
    }
    dir = glm::normalize(dir);
    // With x before z, yaw 0 faces +Z and a direction of (1, 0, 0) gives 90 degrees.
    const float yaw = std::atan2(dir.x, dir.z);
    const glm::quat look = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    // The fraction is taken of the angle still left, on each call: at 0.1 a gap of 90 degrees
    // shrinks to 81, then to 72.9, so the turn slows down as it nears the target.
    transform.SetRotation(glm::slerp(transform.Rotation(), look, fraction));
}

glm::vec3 EnemyEntity::Position() const {
    return CachedTransform().Position();
}

EnemyState EnemyEntity::CurrentState() const {
    // Before the first show there is no machine, and the soldier reports the state it will start
    // in.
    return EnemyFsm != nullptr ? EnemyFsm->CurrentStateKey() : EnemyState::EnemyProduce;
}

bool EnemyEntity::IsDead() const {
    // CurrentState is checked as well, so a machine that is in no state does not count as dead
    // whatever its key holds.
    return EnemyFsm != nullptr && EnemyFsm->CurrentState != nullptr &&
           EnemyFsm->CurrentStateKey() == EnemyState::EnemyDeath;
}

void EnemyEntity::ApplyBodyColor(CampType camp, bool wood) {
    const MatManager& mats = MatManager::Instance();
    const std::optional<glm::vec4> color = wood ? mats.GetWoodMat(camp) : mats.GetPlayerMat(camp);
    // Without a colour for this camp the body keeps the one it has.
    if (!color.has_value()) {
        return;
    }
    // The body's first slot is the camp slot of the soldier models.
    for (platform::Transform* child : CachedTransform().Children()) {
        // Only direct children are looked at, and the name must match exactly; a Body nested
        // deeper keeps its colour.
        if (child->GetGameObject().Name() != "Body") {
            continue;
        }
        if (auto* renderer = child->GetGameObject().GetComponent<platform::MeshRenderer>()) {
            if (!renderer->Materials.empty()) {
                renderer->Materials[0] = *color;
            }
        }
    }
}

void EnemyEntity::InitMat() {
    // Runs on each show, which also takes back the colour RefreshDeathMat may have left on a
    // soldier that is shown again.
    ApplyBodyColor(CampType::Camp2, false);
}

void EnemyEntity::RefreshDeathMat() {
    ApplyBodyColor(CampType::Public, true);
}

}  // namespace arena
