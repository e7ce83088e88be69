#pragma once

#include <glm/vec3.hpp>

#include "actors/players/PlayerStates.h"
#include "entity/LogicRef.h"

namespace arena {

class CannonBuildComponent;
class DinoBuildComponent;
class PlayerEntity;
class RivalBody;

// Idles IdleTime seconds, then decides.
class AIPlayerIdle : public PlayerIdle {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

    float IdleTime = 0.0f;
};

// The decision state: draws what to do on entry and walks to a random food meanwhile.
class PlayerFindFood : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

    bool hasFoods = false;
    const glm::vec3& FoodPos() const { return _foodPos; }

private:
    bool Changed(Fsm* fsm) const { return fsm->CurrentState != this; }

    glm::vec3 _foodPos{0.0f};
    float _seizingTime = 0.0f;
    bool _towerOrCannon = true;
    bool _findProp = false;
    bool _upGrade = false;
    bool _unLock = false;
    bool _upGradeCrossBow = false;
    bool _unLockCrossBow = false;
    bool _goDeath = false;
    bool _goFight = false;
    bool _escape = false;
};

// Walk to an unclaimed dinosaur site to unlock it.
class PlayerFindBuild : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

private:
    DinoBuildComponent* dinoBuildComponent = nullptr;
};

// Feed the camp's own dinosaur site.
class PlayerUpgradeBuild : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

private:
    float _seizingTime = 0.0f;
    DinoBuildComponent* dinoBuildComponent = nullptr;
};

// Walk to the camp's crossbow site to unlock it.
class PlayerFindCannon : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

private:
    CannonBuildComponent* cannonBuildComponent = nullptr;
};

// Feed the camp's crossbow.
class PlayerUpgradeCannon : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

private:
    CannonBuildComponent* cannonBuildComponent = nullptr;
};

// Carry the stack into another camp's tower range.
class PlayerPursuit : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

private:
    void PickTarget(RivalBody& body);

    glm::vec3 _targetPos{0.0f};
    LogicRef<PlayerEntity> _welfarePlayer;
    float _keepTime = 0.0f;
    DinoBuildComponent* dino = nullptr;
};

// Scramble for the food dropped around the knock point.
class PlayerFight : public PlayerStateBase {
public:
    static constexpr float FoodSearchRange = 5.0f;  // [Units: m]
    static constexpr float WanderRange = 3.0f;      // [Units: m]

    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;
    const glm::vec3& TargetPos() const { return _targetPos; }
    int FightCount() const { return _fightCount; }

private:
    void ChooseTarget();

    int _fightCount = 0;
    glm::vec3 _targetPos{0.0f};
    float _keepTime = 0.0f;
    glm::vec3 _fightPos{0.0f};
};

// Chase the local player.
class PlayerFindPlayer : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

private:
    LogicRef<PlayerEntity> _player;
};

// Registered for the data's sake; nothing reaches it.
class PlayerFindProp : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
};

}  // namespace arena
