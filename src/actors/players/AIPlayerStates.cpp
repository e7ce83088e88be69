/*
 * Runs a computer player's decisions as states that hand over to one another, with PlayerFindFood
 * as the hub. Its entry draws the chances once; its update walks to food and tests whether enough
 * is carried for a site, or whether to pursue or fight. The site states and the pursuit pick a
 * target on entry and go back to the hub when it is missing or the food is used up. The fight ends
 * in idle, whose wait leads to the hub again and so to new draws.
 */
#include "actors/players/AIPlayerStates.h"

#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/CannonBuildManager.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/foods/FoodsManager.h"
#include "actors/foods/PropManager.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerServices.h"
#include "entity/MathUtility.h"
#include "entity/PlayerEntityData.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

glm::vec3 PositionOf(const PlayerEntity* owner) {
    return owner->CachedTransform().Position();
}

// A fresh uniform draw in [0, 1) that passes below chance.
bool Draw(float chance) {
    // A chance of 0 never passes and a chance of 1 or more passes each time; 0.3 passes about
    // three draws in ten.
    return MathUtility::Random(0.0f, 1.0f) < chance;
}

}  // namespace

// ---- AIPlayerIdle ----

void AIPlayerIdle::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    PlayerIdle::OnEnter(owner, fsm);
    // Set after the base entry, so the profile's own wait is the one that counts.
    IdleTime = owner->Data->IdleTime;
}

void AIPlayerIdle::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    IdleTime -= dt;
    // The wait goes on running down before the match starts, so a player whose time is already out
    // leaves idle on the first update after the start.
    if (IdleTime <= 0.0f && PlayerServices::IsGameStart()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerFindFood ----

void PlayerFindFood::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    const PlayerEntityData& data = *owner->Data;
    owner->PlayAnim(PlayerState::PlayerFindFood);
    // Seconds of standing still allowed on the way to food. Moving again does not refill it, so
    // several short stops add up.
    _seizingTime = 1.0f;
    // True sends the food to dinosaur sites, false to cannons. A camp without a cannon skips the
    // draw and stays with the dinosaur sites.
    _towerOrCannon = true;
    if (CannonBuildManager::Instance().HasCampTypeCannon(data.CampType)) {
        _towerOrCannon = Draw(data.BuildOrCannonRandom);
    }
    // Drawn once per entry and kept for the whole stay. Drawing on each update would let even a
    // small chance pass within seconds.
    _findProp = Draw(data.FindPropRandom);
    _upGrade = Draw(data.UpgradeBuildRandom);
    _unLock = Draw(data.FindEmptyBuildRandom);
    _upGradeCrossBow = Draw(data.UpgradeCannonRandom);
    _unLockCrossBow = Draw(data.FindEmptyCannonRandom);
    _goDeath = Draw(data.PursuitRandom);
    _goFight = Draw(data.FightRandom);
    _escape = Draw(data.EscapeRandom);
    _foodPos = FoodsManager::Instance().GetRandomFoods(hasFoods, PositionOf(owner));
    // Food beyond the profile's search range is not walked to; PlayerFindNeadFood takes over
    // instead.
    if (GroundDistance(_foodPos, data.Position()) > data.FindFoodRange) {
        ChangeState(fsm, PlayerState::PlayerFindNeadFood);
    }
}

void PlayerFindFood::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    const PlayerEntityData& data = *owner->Data;
    const CampType camp = data.CampType;
    // Runs down the pause that PlayerPursuit sets on entry.
    owner->PursuitProtectTime -= dt;

    if (_findProp && PropManager::Instance().HasProp()) {
        ChangeState(fsm, PlayerState::PlayerFindProp);
        if (Changed(fsm)) {
            return;
        }
    }

    // A player that drew a fight does not walk to the food; the rules below still get their turn
    // before the fight does.
    if (hasFoods && !_goFight) {
        owner->Move(_foodPos);
        if (GroundDistance(PositionOf(owner), _foodPos) < 1.0f) {
            // Idle leads back here after its wait, which brings a new food position and new draws.
            ChangeState(fsm, PlayerState::PlayerIdle);
            return;
        }
        if (owner->CheckPlayerIsStopMove()) {
            // Only time spent standing still is charged. After one second in total the player
            // steps back and moves at random, to get away from whatever holds it up.
            _seizingTime -= dt;
            if (_seizingTime <= 0.0f) {
                platform::Log::Info("_seizingTime  0");
                StepBack(*owner);
                ChangeState(fsm, PlayerState::PlayerRandomMove);
                return;
            }
        }
    }

    const int carried = owner->FoodsCount();
    DinoBuildManager& dinos = DinoBuildManager::Instance();
    CannonBuildManager& cannons = CannonBuildManager::Instance();
    if (_towerOrCannon) {
        // Upgrading goes before unlocking. With 12 foods carried and counts of 10 and 5, a passed
        // upgrade draw wins if a site can be upgraded; otherwise the unlock draw is looked at.
        if (_upGrade && carried >= data.UpgradeBuildCount && dinos.HasUpGradeBuild(camp)) {
            ChangeState(fsm, PlayerState::PlayerUpgradeBuild);
        } else if (_unLock && carried >= data.FindEmptyBuildCount && dinos.CanUnlockBuild()) {
            ChangeState(fsm, PlayerState::PlayerFindBuild);
        }
    } else {
        if (_upGradeCrossBow && carried >= data.UpgradeCannonCount && cannons.HasCampTypeCannon(camp)) {
            ChangeState(fsm, PlayerState::PlayerUpgradeCannon);
        } else if (_unLockCrossBow && carried >= data.FindEmptyCannonCount && cannons.HasCampTypeCannon(camp)) {
            ChangeState(fsm, PlayerState::PlayerFindCannon);
        }
    }
    // Ends the update once a site state has been chosen, so the pursuit and fight rules below
    // cannot replace it.
    if (Changed(fsm)) {
        return;
    }

    // Needs all three: the draw, a pause that has run out, and a welfare player to go after.
    if (_goDeath && owner->PursuitProtectTime < 0.0f && PlayerManager::Instance().HasWelfarePlayer(camp)) {
        ChangeState(fsm, PlayerState::PlayerPursuit);
        if (Changed(fsm)) {
            return;
        }
    }

    // Tested last, so a fight gives way to site work and pursuit.
    if (_goFight) {
        ChangeState(fsm, PlayerState::PlayerFindNeadFood);
    }
}

// ---- PlayerFindBuild ----

void PlayerFindBuild::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    dinoBuildComponent = DinoBuildManager::Instance().GetCanUnlockBuild();
    if (dinoBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerFindBuild::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)dt;
    // Tested again here because a failed search on entry leaves the pointer null.
    if (dinoBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    owner->Move(dinoBuildComponent->GetTransform().Position());
    // The trip ends as soon as the site stops being Public, whichever camp took it, or when no
    // food is left to give.
    if (dinoBuildComponent->GetCampType() != CampType::Public || owner->FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerUpgradeBuild ----

void PlayerUpgradeBuild::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    // Three seconds of standing still are allowed here, against one on the way to food.
    _seizingTime = 3.0f;
    dinoBuildComponent = DinoBuildManager::Instance().GetCanUpGradeBuild(owner->GetCampType());
    if (dinoBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerUpgradeBuild::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    if (dinoBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    owner->Move(dinoBuildComponent->GetTransform().Position());
    // Tested before the standstill timer, so a player that has delivered its last food goes back
    // for more instead of stepping away.
    if (owner->FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    if (owner->CheckPlayerIsStopMove()) {
        _seizingTime -= dt;
        if (_seizingTime <= 0.0f) {
            platform::Log::Info("_seizingTime  0");
            StepBack(*owner);
            ChangeState(fsm, PlayerState::PlayerRandomMove);
        }
    }
}

// ---- PlayerFindCannon ----

void PlayerFindCannon::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    cannonBuildComponent = CannonBuildManager::Instance().GetCanUnlockCannon(owner->GetCampType());
    if (cannonBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerFindCannon::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)dt;
    // All three conditions are checked on each update, so losing the cannon's render or the last
    // food ends the walk at once.
    if (cannonBuildComponent != nullptr && cannonBuildComponent->HasRender() && !owner->FoodIsEmpty()) {
        owner->Move(cannonBuildComponent->GetTransform().Position());
        return;
    }
    ChangeState(fsm, PlayerState::PlayerFindFood);
}

// ---- PlayerUpgradeCannon ----

void PlayerUpgradeCannon::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    cannonBuildComponent = CannonBuildManager::Instance().GetCanUpgradeCannon(owner->GetCampType());
    if (cannonBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerUpgradeCannon::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)dt;
    if (cannonBuildComponent == nullptr || !cannonBuildComponent->HasRender()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    // Drawn anew on each update, so the goal shifts by up to 1 on both ground axes around the
    // cannon instead of staying on its centre.
    const glm::vec3 offset(MathUtility::Random(-1.0f, 1.0f), 0.0f, MathUtility::Random(-1.0f, 1.0f));
    owner->Move(cannonBuildComponent->GetTransform().Position() + offset);
    if (owner->FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerPursuit ----

void PlayerPursuit::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    // Set before the search, so an entry that finds nobody also starts the pause.
    owner->PursuitProtectTime = owner->Data->PursuitCoolTime;
    _keepTime = owner->Data->PursuitTime;
    PlayerEntity* welfare = PlayerManager::Instance().GetWelfarePlayer(owner->GetCampType());
    _welfarePlayer = LogicRef<PlayerEntity>::From(welfare);
    if (welfare == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    // May be null when that camp has no site to upgrade; PickTarget then follows the player
    // itself.
    dino = DinoBuildManager::Instance().GetCanUpGradeBuild(welfare->GetCampType());
    PickTarget(owner);
}

void PlayerPursuit::PickTarget(PlayerEntity* owner) {
    // A site gives a random point near it, so repeated calls keep the player roaming there.
    // Without one, the welfare player's current position is used; if that player is gone too, the
    // last target stays.
    if (dino != nullptr) {
        _targetPos = dino->GetearRandomPos();
    } else if (PlayerEntity* welfare = _welfarePlayer.Get()) {
        _targetPos = PositionOf(welfare);
    }
    owner->Move(_targetPos);
}

void PlayerPursuit::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    // A new target is picked when the agent has no path or is within 1 of the old one. Between
    // those moments the target stands, even if the followed player moves on.
    const bool following = owner->AgentCharacter != nullptr && owner->AgentCharacter->HasPath();
    if (!following || GroundDistance(PositionOf(owner), _targetPos) < 1.0f) {
        PickTarget(owner);
    }
    if (owner->FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    _keepTime -= dt;
    // Bounds the pursuit to PursuitTime even if food is still carried.
    if (_keepTime <= 0.0f) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerFight ----

void PlayerFight::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    owner->PlayAnim(PlayerState::PlayerFight);
    _fightPos = PositionOf(owner);
    _fightCount = 0;
    // A profile without fight rounds leaves before a target is chosen.
    if (owner->Data->FightCount <= 0) {
        ChangeState(fsm, PlayerState::PlayerIdle);
        return;
    }
    ChooseTarget();
    // Has to follow ChooseTarget, which sets 3 s: the first target gets 5 s, later ones 3 s.
    _keepTime = 5.0f;
}

void PlayerFight::ChooseTarget() {
    _keepTime = 3.0f;
    bool found = false;
    // Searches around the place where the fight began, not the current position, so the rounds
    // stay near it instead of drifting away.
    const glm::vec3 near = FoodsManager::Instance().GetNearFoods(found, _fightPos, FoodSearchRange);
    if (found) {
        _targetPos = near;
    } else {
        // With no food in range the player still gets somewhere to go: a random point in a square
        // of WanderRange to each side of the start.
        _targetPos = _fightPos + glm::vec3(MathUtility::Random(-WanderRange, WanderRange), 0.0f,
                                           MathUtility::Random(-WanderRange, WanderRange));
    }
    ++_fightCount;
}

void PlayerFight::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    _keepTime -= dt;
    // A target not reached in time ends the whole fight, not just the current round.
    if (_keepTime <= 0.0f) {
        ChangeState(fsm, PlayerState::PlayerIdle);
        return;
    }
    owner->Move(_targetPos);
    if (GroundDistance(PositionOf(owner), _targetPos) < 1.0f) {
        // The choice made on entry counts as the first round. With a FightCount of 2, the first
        // arrival picks a second target and the second arrival goes to idle.
        if (_fightCount < owner->Data->FightCount) {
            ChooseTarget();
        } else {
            _fightCount = 0;
            ChangeState(fsm, PlayerState::PlayerIdle);
        }
    }
}

// ---- PlayerFindPlayer ----

void PlayerFindPlayer::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    owner->PlayAnim(PlayerState::PlayerFindPlayer);
    PlayerEntity* my = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    // Held as a LogicRef and resolved on each update, where a null result ends the chase.
    _player = LogicRef<PlayerEntity>::From(my);
    if (my == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerFindPlayer::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)dt;
    PlayerEntity* my = _player.Get();
    // The goal is the player's current position, so the chase follows its movement. It has no time
    // limit here and ends when the player is gone or in PlayerFail.
    if (my != nullptr && !my->IsInState(PlayerState::PlayerFail)) {
        owner->Move(PositionOf(my));
        return;
    }
    ChangeState(fsm, PlayerState::PlayerFindFood);
}

// ---- PlayerFindProp ----

void PlayerFindProp::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)fsm;
    owner->PlayAnim(PlayerState::PlayerFindProp);
}

}  // namespace arena
