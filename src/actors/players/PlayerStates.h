#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "actors/players/PlayerFsm.h"
#include "entity/LogicRef.h"

namespace arena {

class GameReviveEvent;
class PlayerEntity;

// Ground-plane distance (x and z): how far a player is from a target or from home.
float GroundDistance(const glm::vec3& a, const glm::vec3& b);
// Steps the player one unit back, out of whatever holds it.
void StepBack(PlayerEntity& owner);

// A state with no behaviour of its own (PlayerAttrack, PlayerBuild, PlayerEscape).
class PlayerEmptyState : public PlayerStateBase {};

// Shared idle: frozen while it lasts.
class PlayerIdle : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnExit(PlayerEntity* owner, Fsm* fsm, bool isShutdown) override;
};

// Knocked over by a rival.
class PlayerBeAttrack : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;

private:
    float _beAttrackTime = 0.0f;
};

// The last living player.
class PlayerSuccess : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
};

// Death: out of the roster, the stack dropped; for the local player the revive offer or the end of the match.
class PlayerFail : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnExit(PlayerEntity* owner, Fsm* fsm, bool isShutdown) override;
    void OnReviveEvent(GameReviveEvent& e);

private:
    void FinishCamera(PlayerEntity* owner);
    void Unsubscribe();

    std::uint64_t _reviveSubscription = 0;
};

// Go for the nearest food within reach of home.
class PlayerFindNeadFood : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;
    const glm::vec3& TargetPos() const { return _targetPos; }

private:
    float _seizingTime = 0.0f;
    glm::vec3 _targetPos{0.0f};
};

// One second towards a random ground point near home.
class PlayerRandomMove : public PlayerStateBase {
public:
    void OnEnter(PlayerEntity* owner, Fsm* fsm) override;
    void OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) override;
    const glm::vec3& TargetPos() const { return _targetPos; }

private:
    float _keepTime = 0.0f;
    glm::vec3 _targetPos{0.0f};
};

}  // namespace arena
