#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "actors/common/IEnemy.h"
#include "actors/enemies/EnemyState.h"
#include "entity/Entity.h"

namespace platform {
class Animator;
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace platform

namespace arena {

class DinoBuildComponent;
class EnemyEntityData;
class EnemyFsm;

// An enemy soldier of a championship wave: walks to the strongest rival tower in reach, shoots it down and turns
// on the local player when the player comes close. Always of camp Camp2. The kinds differ only in their attack
// trigger and their machine's build-attack state.
class EnemyEntity : public Entity, public IEnemy {
public:
    // Cross-fade of every state animation. [Units: s]
    static constexpr float AnimFadeSeconds = 0.0f;
    // How far a soldier looks for towers. [Units: m]
    static constexpr float TowerSearchRange = 100.0f;
    // A chased goal that moved less than this keeps the path walked: it still leads there. [Units: m]
    static constexpr float ReplanDistance = 0.5f;
    // Walking goals (the player) are planned for again at most this often... [Units: s]
    static constexpr float ReplanInterval = 0.25f;
    // ...unless the goal jumped this far, which is a new goal rather than a walking one. [Units: m]
    static constexpr float ReplanJumpDistance = 4.0f;

    EnemyEntity();
    ~EnemyEntity() override;

    // Nullptr until shown.
    std::unique_ptr<::arena::EnemyFsm> EnemyFsm;
    EnemyEntityData* Data = nullptr;
    platform::Transform* FirePoint = nullptr;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Bullets of other camps that touch the soldier cost it their power.
    void OnTriggerEnter(platform::Collider& other) override;
    bool HandlesTriggers() const override { return true; }

    CampType GetCampType() override { return CampType::Camp2; }
    void SetCampType(CampType campType) override { (void)campType; }
    void DamageReduce(int count, CampType campType) override;

    // hp is added (negative for damage); at 0 or below the soldier dies.
    void ReduceHp(int hp);
    // Walks towards pos; asked every frame, it plans a new path only when the goal has moved enough and the
    // planning budget allows.
    void Move(const glm::vec3& pos);
    void StopMove(bool stop);
    void PlayAnim(EnemyState state);
    virtual void AttrackAnim();
    // The trigger AttrackAnim fires; also the name tests read.
    virtual std::string_view AttrackTriggerName() const = 0;
    // The clip of the attack states for this soldier's kind.
    std::string_view AttackClipName() const;

    // The local player while it is shown, else nullptr.
    Entity* GetLocalPlayerEntity() const;
    // The highest-level built site of another camp within range, or nullptr.
    DinoBuildComponent* SearchTower() const;
    // The first built site of another camp within range, any level, or nullptr.
    DinoBuildComponent* SearchNearTower() const;
    // A bullet at the player, hurting only by touch.
    void ShootPlayer(Entity* player);
    // A forced-damage bullet at the site's tower; nothing when the site has no tower.
    void AttrackBuild(DinoBuildComponent* site);
    // Turns a fraction of the way to face point on the ground plane.
    void TurnTowards(const glm::vec3& point, float fraction);

    glm::vec3 Position() const;
    platform::Animator* GetAnimator() const { return _animator; }
    platform::NavMeshAgent* GetNavMeshAgent() const { return _navMeshAgent; }
    EnemyState CurrentState() const;
    bool IsDead() const;
    // Attack triggers fired since shown.
    int AttrackCount() const { return _attrackCount; }
    // Paths planned by Move since shown.
    int PathPlanCount() const { return _pathPlanCount; }

protected:
    virtual void InitFsm() = 0;
    virtual void InitMat();
    virtual void RefreshDeathMat();

    friend class EnemyDeath;

private:
    void ApplyBodyColor(CampType camp, bool wood);

    platform::Animator* _animator = nullptr;
    platform::NavMeshAgent* _navMeshAgent = nullptr;
    int _attrackCount = 0;
    int _pathPlanCount = 0;
    // Game time since Move last planned; starts past the budget so the first request plans at once. [Units: s]
    float _sinceReplan = ReplanInterval;
};

}  // namespace arena
