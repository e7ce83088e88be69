/*
 * Makes the decisions of the computer rivals, one state at a time. PlayerFindFood is the hub:
 * random draws against the rival's profile settle what it is inclined to do, and the food it
 * carries and the sites available settle when it leaves. The building, cannon, pursuit and
 * player-chasing states return there when their target or food is gone, while a fight ends in
 * idling, which leads back to the hub. The states move the rival through RivalBody and ask the
 * managers for targets.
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
#include "actors/players/RivalBody.h"
#include "entity/MathUtility.h"
#include "entity/PlayerEntityData.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

RivalBody& BodyOf(PlayerStateBase::Fsm* fsm) {
    return BrainFsm::BodyOf(fsm);
}

// A fresh uniform draw in [0, 1) that passes below chance.
bool Draw(float chance) {
    return MathUtility::Random(0.0f, 1.0f) < chance;
}

}  // namespace

// ---- AIPlayerIdle ----

void AIPlayerIdle::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    PlayerIdle::OnEnter(owner, fsm);
    // Set after the base call, so the profile's time is the one that counts.
    IdleTime = BodyOf(fsm).Profile().IdleTime;
}

void AIPlayerIdle::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    IdleTime -= dt;
    // The time goes on falling below zero before the match starts, so a rival that has waited long
    // enough leaves on its first update after the start.
    if (IdleTime <= 0.0f && PlayerServices::IsGameStart()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerFindFood ----

void PlayerFindFood::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    RivalBody& body = BodyOf(fsm);
    const PlayerEntityData& data = body.Profile();
    body.PlayAnim(PlayerState::PlayerFindFood);
    // Allowance of stuck time for this visit. It shrinks only in frames where the body is stuck
    // and is not refilled in between, so at 0.02 s per frame it lasts about 50 stuck frames.
    _seizingTime = 1.0f;
    _towerOrCannon = true;
    // Without a cannon of its own camp the rival stays with the towers; otherwise a
    // BuildOrCannonRandom of 0.7 picks towers about seven times in ten.
    if (CannonBuildManager::Instance().HasCampTypeCannon(data.CampType)) {
        _towerOrCannon = Draw(data.BuildOrCannonRandom);
    }
    // Drawn once on entry, so the rival keeps its intentions for the whole visit and does not
    // change its mind from frame to frame. Each new entry draws again.
    _findProp = Draw(data.FindPropRandom);
    _upGrade = Draw(data.UpgradeBuildRandom);
    _unLock = Draw(data.FindEmptyBuildRandom);
    _upGradeCrossBow = Draw(data.UpgradeCannonRandom);
    _unLockCrossBow = Draw(data.FindEmptyCannonRandom);
    _goDeath = Draw(data.PursuitRandom);
    _goFight = Draw(data.FightRandom);
    _escape = Draw(data.EscapeRandom);
    _foodPos = FoodsManager::Instance().GetRandomFoods(hasFoods, body.Position());
    // Food beyond the profile's range is not walked to; the search is passed on to
    // PlayerFindNeadFood.
    if (GroundDistance(_foodPos, data.Position()) > data.FindFoodRange) {
        ChangeState(fsm, PlayerState::PlayerFindNeadFood);
    }
}

void PlayerFindFood::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    RivalBody& body = BodyOf(fsm);
    const PlayerEntityData& data = body.Profile();
    const CampType camp = data.CampType;
    // PlayerPursuit sets this pause on entry. It runs down here, and a new pursuit needs it below
    // zero.
    body.PursuitProtectTime() -= dt;

    if (_findProp && PropManager::Instance().HasProp()) {
        ChangeState(fsm, PlayerState::PlayerFindProp);
        // ChangeState returns to this function, so Changed decides whether to stop. If the change
        // did not happen, the update goes on to the other goals.
        if (Changed(fsm)) {
            return;
        }
    }

    // The walk does not end the update: the goals below are still checked in the same frame, so a
    // rival with enough food breaks off on its way. One that is set on fighting skips the walk.
    if (hasFoods && !_goFight) {
        body.WalkTo(_foodPos);
        // Within 1 m the food counts as reached. Going through idle leads back to a fresh entry
        // here, with new draws and a new food.
        if (GroundDistance(body.Position(), _foodPos) < 1.0f) {
            ChangeState(fsm, PlayerState::PlayerIdle);
            return;
        }
        if (body.Stuck()) {
            _seizingTime -= dt;
            if (_seizingTime <= 0.0f) {
                platform::Log::Info("_seizingTime  0");
                body.StepBack();
                ChangeState(fsm, PlayerState::PlayerRandomMove);
                return;
            }
        }
    }

    const int carried = body.FoodsCount();
    DinoBuildManager& dinos = DinoBuildManager::Instance();
    CannonBuildManager& cannons = CannonBuildManager::Instance();
    if (_towerOrCannon) {
        // Upgrading is tried before unlocking, and each needs its draw, its amount of food and a
        // site. With limits of 5 for upgrading and 3 for unlocking, a rival carrying 4 can only
        // unlock.
        if (_upGrade && carried >= data.UpgradeBuildCount && dinos.HasUpGradeBuild(camp)) {
            ChangeState(fsm, PlayerState::PlayerUpgradeBuild);
        } else if (_unLock && carried >= data.FindEmptyBuildCount && dinos.CanUnlockBuild()) {
            ChangeState(fsm, PlayerState::PlayerFindBuild);
        }
    } else {
        // Both cannon choices ask only whether the camp has a cannon. Whether one suits is found
        // on entering the chosen state, which comes back here if there is none.
        if (_upGradeCrossBow && carried >= data.UpgradeCannonCount && cannons.HasCampTypeCannon(camp)) {
            ChangeState(fsm, PlayerState::PlayerUpgradeCannon);
        } else if (_unLockCrossBow && carried >= data.FindEmptyCannonCount && cannons.HasCampTypeCannon(camp)) {
            ChangeState(fsm, PlayerState::PlayerFindCannon);
        }
    }
    if (Changed(fsm)) {
        return;
    }

    // Reached only when no building or cannon errand was taken, so those come before pursuit.
    if (_goDeath && body.PursuitProtectTime() < 0.0f && PlayerManager::Instance().HasWelfarePlayer(camp)) {
        ChangeState(fsm, PlayerState::PlayerPursuit);
        if (Changed(fsm)) {
            return;
        }
    }

    // The last resort of a rival set on fighting: it leaves on the first update in which no goal
    // above took it.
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
    (void)owner;
    (void)dt;
    // Entry has already asked for PlayerFindFood in this case; the check protects the uses of the
    // site below if an update still runs.
    if (dinoBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    RivalBody& body = BodyOf(fsm);
    body.WalkToSite(dinoBuildComponent->GetTransform().Position());
    // The errand ends as soon as the site belongs to a camp, no matter which, or the rival has no
    // food left to give.
    if (dinoBuildComponent->GetCampType() != CampType::Public || body.FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerUpgradeBuild ----

void PlayerUpgradeBuild::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    // Longer than the one second in PlayerFindFood, so a rival is slower to give up on a site than
    // on a food.
    _seizingTime = 3.0f;
    dinoBuildComponent = DinoBuildManager::Instance().GetCanUpGradeBuild(BodyOf(fsm).Profile().CampType);
    if (dinoBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerUpgradeBuild::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    if (dinoBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    RivalBody& body = BodyOf(fsm);
    body.WalkToSite(dinoBuildComponent->GetTransform().Position());
    // The site is chosen once on entry, and the rival keeps heading for it until its stack is
    // empty, even if an upgrade happens before that.
    if (body.FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    if (body.Stuck()) {
        _seizingTime -= dt;
        if (_seizingTime <= 0.0f) {
            platform::Log::Info("_seizingTime  0");
            body.StepBack();
            ChangeState(fsm, PlayerState::PlayerRandomMove);
        }
    }
}

// ---- PlayerFindCannon ----

void PlayerFindCannon::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    cannonBuildComponent = CannonBuildManager::Instance().GetCanUnlockCannon(BodyOf(fsm).Profile().CampType);
    if (cannonBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerFindCannon::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    (void)dt;
    RivalBody& body = BodyOf(fsm);
    // Checked anew each update, since the cannon can lose its render or the food can run out on
    // the way. The null test must come first because it guards HasRender.
    if (cannonBuildComponent != nullptr && cannonBuildComponent->HasRender() && !body.FoodIsEmpty()) {
        body.WalkToSite(cannonBuildComponent->GetTransform().Position());
        return;
    }
    ChangeState(fsm, PlayerState::PlayerFindFood);
}

// ---- PlayerUpgradeCannon ----

void PlayerUpgradeCannon::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    cannonBuildComponent = CannonBuildManager::Instance().GetCanUpgradeCannon(BodyOf(fsm).Profile().CampType);
    if (cannonBuildComponent == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerUpgradeCannon::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    (void)dt;
    if (cannonBuildComponent == nullptr || !cannonBuildComponent->HasRender()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    RivalBody& body = BodyOf(fsm);
    // A new offset is drawn each update, so the goal shifts around the cannon: for one at x 10 and
    // z 5 it lies between 9 and 11 in x and between 4 and 6 in z.
    const glm::vec3 offset(MathUtility::Random(-1.0f, 1.0f), 0.0f, MathUtility::Random(-1.0f, 1.0f));
    body.WalkToSite(cannonBuildComponent->GetTransform().Position() + offset);
    if (body.FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerPursuit ----

void PlayerPursuit::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    RivalBody& body = BodyOf(fsm);
    // The pause starts on entry, before the player is looked up, so an attempt that finds nobody
    // has to wait it out as well.
    body.PursuitProtectTime() = body.Profile().PursuitCoolTime;
    _keepTime = body.Profile().PursuitTime;
    PlayerEntity* welfare = PlayerManager::Instance().GetWelfarePlayer(body.Profile().CampType);
    // Held as a reference that can turn null, because the player may vanish while the pursuit
    // lasts.
    _welfarePlayer = LogicRef<PlayerEntity>::From(welfare);
    if (welfare == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    dino = DinoBuildManager::Instance().GetCanUpGradeBuild(welfare->GetCampType());
    PickTarget(body);
}

// A site of the pursued player's camp is preferred, with a position asked for anew each time;
// without one the goal is where the player stands now. If the player is gone too, the last goal is
// kept.
void PlayerPursuit::PickTarget(RivalBody& body) {
    if (dino != nullptr) {
        _targetPos = dino->GetearRandomPos();
    } else if (PlayerEntity* welfare = _welfarePlayer.Get()) {
        _targetPos = welfare->CachedTransform().Position();
    }
    body.WalkTo(_targetPos);
}

void PlayerPursuit::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    RivalBody& body = BodyOf(fsm);
    // The goal is renewed only when the path is lost or its end is within 1 m, so a moving player
    // is followed in stretches and not frame by frame.
    if (!body.FollowingPath() || GroundDistance(body.Position(), _targetPos) < 1.0f) {
        PickTarget(body);
    }
    if (body.FoodIsEmpty()) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
        return;
    }
    // The time limit holds whether or not the goal was reached, so a pursuit cannot go on without
    // end.
    _keepTime -= dt;
    if (_keepTime <= 0.0f) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

// ---- PlayerFight ----

void PlayerFight::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    RivalBody& body = BodyOf(fsm);
    body.PlayAnim(PlayerState::PlayerFight);
    _fightPos = body.Position();
    _fightCount = 0;
    // A profile without fights goes back to idling before any target is chosen.
    if (body.Profile().FightCount <= 0) {
        ChangeState(fsm, PlayerState::PlayerIdle);
        return;
    }
    ChooseTarget();
    // Must follow ChooseTarget, which sets 3 s: the first target gets 5 s and each later one 3 s.
    _keepTime = 5.0f;
}

void PlayerFight::ChooseTarget() {
    _keepTime = 3.0f;
    bool found = false;
    // The search is centred on the place where the fight began, not on the rival's present
    // position, so a run of targets does not carry it further and further away. The random
    // fallback uses the same centre.
    const glm::vec3 near = FoodsManager::Instance().GetNearFoods(found, _fightPos, FoodSearchRange);
    if (found) {
        _targetPos = near;
    } else {
        _targetPos = _fightPos + glm::vec3(MathUtility::Random(-WanderRange, WanderRange), 0.0f,
                                           MathUtility::Random(-WanderRange, WanderRange));
    }
    ++_fightCount;
}

void PlayerFight::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    _keepTime -= dt;
    // Running out of time on one target ends the whole fight, even if more targets were due.
    if (_keepTime <= 0.0f) {
        ChangeState(fsm, PlayerState::PlayerIdle);
        return;
    }
    RivalBody& body = BodyOf(fsm);
    body.WalkTo(_targetPos);
    if (GroundDistance(body.Position(), _targetPos) < 1.0f) {
        // ChooseTarget has already counted the current target. With a FightCount of 3, entry picks
        // the first, two arrivals pick the second and third, and the third arrival ends the fight.
        if (_fightCount < body.Profile().FightCount) {
            ChooseTarget();
        } else {
            _fightCount = 0;
            ChangeState(fsm, PlayerState::PlayerIdle);
        }
    }
}

// ---- PlayerFindPlayer ----

void PlayerFindPlayer::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    BodyOf(fsm).PlayAnim(PlayerState::PlayerFindPlayer);
    PlayerEntity* my = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    _player = LogicRef<PlayerEntity>::From(my);
    if (my == nullptr) {
        ChangeState(fsm, PlayerState::PlayerFindFood);
    }
}

void PlayerFindPlayer::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    (void)dt;
    PlayerEntity* my = _player.Get();
    // The goal follows the player's position each update, and the chase ends when the player is
    // gone or has failed. Carried food plays no part here.
    if (my != nullptr && !my->IsInState(PlayerState::PlayerFail)) {
        BodyOf(fsm).WalkTo(my->CachedTransform().Position());
        return;
    }
    ChangeState(fsm, PlayerState::PlayerFindFood);
}

// ---- PlayerFindProp ----

void PlayerFindProp::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    BodyOf(fsm).PlayAnim(PlayerState::PlayerFindProp);
}

}  // namespace arena
