/*
 * Carries out the behaviour of the shared player states. Idle, food search and random walk act on
 * the machine's RivalBody, while being hit, winning and losing act on the PlayerEntity itself. The
 * states hand over by ChangeState: a hit leads back to idling or fighting, and a food search ends
 * in PlayerIdle, or in PlayerRandomMove when the food is no use. PlayerFail also listens for the
 * revive answer until it is refused or the state is left.
 */
#include "actors/players/PlayerStates.h"

#include <limits>
#include <memory>

#include <glm/geometric.hpp>

#include "actors/builds/DinoBuildManager.h"
#include "actors/foods/FoodsManager.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerServices.h"
#include "actors/players/RivalBody.h"
#include "core/ConfigKeys.h"
#include "core/GameKillEvent.h"
#include "core/GameReviveEvent.h"
#include "core/ReviveManager.h"
#include "core/camera/Camerafollow.h"
#include "core/game/GameBase.h"
#include "entity/BuffEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityLogicTypes.h"
#include "entity/MathUtility.h"
#include "entity/PlayerEntityData.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

constexpr int ReviveHp = 100;
constexpr int ReviveGiftProps[] = {1002, 1003};

}  // namespace

// Height is ignored: (0, 5, 0) and (3, 0, 4) are 5 apart.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 d(a.x - b.x, a.z - b.z);
    return glm::length(d);
}

void StepBack(PlayerEntity& owner) {
    platform::Transform& transform = owner.CachedTransform();
    const glm::vec3 back = transform.Position() - transform.Forward();
    // The transform is set directly only when there is no agent or the warp is refused.
    if (owner.AgentCharacter == nullptr || !owner.AgentCharacter->Warp(back)) {
        transform.SetPosition(back);
    }
}

// ---- PlayerIdle ----

void PlayerIdle::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    RivalBody& body = BrainFsm::BodyOf(fsm);
    // Paired with OnExit, which lifts the freeze; without that the body would enter the next state
    // still frozen.
    body.Freeze(true);
    body.PlayAnim(PlayerState::PlayerIdle);
}

void PlayerIdle::OnExit(PlayerEntity* owner, Fsm* fsm, bool isShutdown) {
    (void)owner;
    (void)isShutdown;
    BrainFsm::BodyOf(fsm).Freeze(false);
}

// ---- PlayerBeAttrack ----

void PlayerBeAttrack::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)fsm;
    _beAttrackTime = owner->Data->BeAttractTime;
    owner->PlayAnim(PlayerState::PlayerBeAttrack);
    if (owner->IsMyPlayer()) {
        PlayerServices::PlaySound(4000 + MathUtility::CosmeticRandom(1, 4));
    }
}

void PlayerBeAttrack::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    _beAttrackTime -= dt;
    if (_beAttrackTime > 0.0f) {
        return;
    }
    // The local player has to return to PlayerIdle, since MyPlayerFsm registers no PlayerFight; a
    // rival goes straight back to fighting.
    if (owner->IsMyPlayer()) {
        PlayerServices::Vibrate();
        ChangeState(fsm, PlayerState::PlayerIdle);
    } else {
        ChangeState(fsm, PlayerState::PlayerFight);
    }
}

// ---- PlayerSuccess ----

void PlayerSuccess::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)fsm;
    owner->PlayAnim(PlayerState::PlayerSuccess);
    // A rival only plays its animation; the match is finished as a success by the local player
    // alone.
    if (!owner->IsMyPlayer()) {
        return;
    }
    PlayerServices::FinishGame(GameFinish::Success);
    glm::vec3 cameraPos(0.0f);
    if (platform::Camera* camera = platform::Camera::Main(*GameEntry::Scene)) {
        cameraPos = camera->GetTransform().Position();
    }
    // The largest float: the effect stays until the match is torn down.
    PlayerServices::ShowEffect(PlayerEntity::SuccessEffectId, cameraPos, std::numeric_limits<float>::max());
}

// ---- PlayerFail ----

void PlayerFail::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)fsm;
    // Drops any earlier subscription, so entering twice cannot leave two handlers answering one
    // revive event.
    Unsubscribe();
    _reviveSubscription = GameEntry::Event->Subscribe<GameReviveEvent>(
        [this](const void*, GameReviveEvent& e) { OnReviveEvent(e); }, this);
    // Moves the player to the dead list at once, which can make a lone survivor succeed before the
    // lines below run.
    PlayerManager::Instance().RemoveGamePlayer(owner);
    owner->HidePlayerTipsUINode();
    owner->HideUINode();
    owner->RemoveAllFoodsEntity();
    owner->SetStop(true);
    owner->PlayAnim(PlayerState::PlayerFail);
    // The player whose bullet struck last is the killer; a camp without a player left (enemy waves) is none.
    PlayerEntity* killer = owner->LastHitCamp() != CampType::Public
                               ? PlayerManager::Instance().GetPlayerWithCamp(owner->LastHitCamp())
                               : nullptr;
    GameEntry::Event->Fire(owner, GameKillEvent::Create(killer, owner));
    if (owner->IsMyPlayer()) {
        // While a revive is on offer nothing is final: the match is not finished and the camp's
        // builds are kept until OnReviveEvent gets the answer.
        if (ReviveManager::Instance().CanRevive()) {
            if (GameBase* game = PlayerServices::CurrentGame()) {
                game->OnRevive();
            }
            return;
        }
        PlayerServices::FinishGame(GameFinish::Fail);
    }
    // A rival that falls mid-match loses its camp's builds, and FinishCamera then leaves the
    // camera alone as long as the match is still in Start.
    if (PlayerServices::IsGameStart()) {
        DinoBuildManager::Instance().ClearDeathPlayerDino(owner->GetCampType());
    }
    FinishCamera(owner);
}

void PlayerFail::FinishCamera(PlayerEntity* owner) {
    if (PlayerServices::IsGameStart()) {
        return;
    }
    if (Camerafollow* rig = PlayerServices::Follower()) {
        rig->LocalPosLerpT = 0.0f;
        rig->SetTarget(owner->BoolHpIsZero() ? &owner->CachedTransform()
                                             : DinoBuildManager::Instance().LastDinoBuild.Get());
    }
    PlayerServices::SetGameSpeed(GameEntry::Tuning->GameFinishTimeScale);
}

void PlayerFail::OnReviveEvent(GameReviveEvent& e) {
    PlayerEntity* owner = _cachedOwner;
    if (owner == nullptr || !owner->IsMyPlayer() || owner->Data == nullptr) {
        return;
    }
    if (e.Revive) {
        PlayerServices::ReviveGame();
        // The player is put back among the living and given hp before PlayerIdle starts. Leaving
        // this state also runs OnExit, which ends the subscription. InitUINode then sets up the UI
        // node again, which OnEnter had hidden.
        PlayerManager::Instance().SaveGamePlayer(owner);
        PlayerManager::Instance().PlayerRevieve();
        owner->ChangeHp(ReviveHp);
        owner->ChangeState(PlayerState::PlayerIdle);
        owner->InitUINode();
        for (int propId : ReviveGiftProps) {
            if (auto data = EntityDataFactory::BuffEntityData(propId, owner->Data->Id())) {
                EntityExtension::ShowDefaultEntity(*GameEntry::Entity, EntityLogicTypes::BuffEntity, std::move(data));
            }
        }
        return;
    }
    // The offer is answered: a late "true" must not bring back a player whose match has ended.
    Unsubscribe();
    PlayerServices::FinishGame(GameFinish::Fail);
    FinishCamera(owner);
    // Comes after FinishCamera, which may set the finish time scale, so a refused revive ends at
    // normal speed.
    PlayerServices::SetGameSpeed(1.0f);
}

void PlayerFail::OnExit(PlayerEntity* owner, Fsm* fsm, bool isShutdown) {
    (void)owner;
    (void)fsm;
    (void)isShutdown;
    Unsubscribe();
}

// Zero means not subscribed, so this may be called repeatedly: on entry, on exit and after a
// refusal.
void PlayerFail::Unsubscribe() {
    if (_reviveSubscription != 0) {
        GameEntry::Event->Unsubscribe(GameReviveEvent::EventId(), _reviveSubscription);
    }
    _reviveSubscription = 0;
}

// ---- PlayerFindNeadFood ----

void PlayerFindNeadFood::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    RivalBody& body = BrainFsm::BodyOf(fsm);
    const PlayerEntityData& data = body.Profile();
    body.PlayAnim(PlayerState::PlayerFindNeadFood);
    _seizingTime = 0.0f;
    bool found = false;
    const glm::vec3 near = FoodsManager::Instance().GetNearFoods(found, body.Position());
    // Range is measured from the profile's position, not from where the body now stands, though
    // the search starts at the body.
    if (GroundDistance(near, data.Position()) > data.FindFoodRange) {
        ChangeState(fsm, PlayerState::PlayerRandomMove);
        return;
    }
    if (!found) {
        ChangeState(fsm, PlayerState::PlayerIdle);
        return;
    }
    const glm::vec3 previous = _targetPos;
    _targetPos = near;
    // The previous value is the goal of an earlier entry: food within one unit of it counts as the
    // same spot, and the player wanders instead of heading there again.
    if (GroundDistance(near, previous) < 1.0f) {
        ChangeState(fsm, PlayerState::PlayerRandomMove);
    }
}

void PlayerFindNeadFood::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    RivalBody& body = BrainFsm::BodyOf(fsm);
    body.WalkTo(_targetPos);
    if (GroundDistance(body.Position(), _targetPos) < 0.5f) {
        ChangeState(fsm, PlayerState::PlayerIdle);
    }
    if (body.Stuck()) {
        _seizingTime -= dt;
        if (_seizingTime <= 0.0f) {
            ChangeState(fsm, PlayerState::PlayerRandomMove);
        }
    }
}

// ---- PlayerRandomMove ----

void PlayerRandomMove::OnEnter(PlayerEntity* owner, Fsm* fsm) {
    (void)owner;
    RivalBody& body = BrainFsm::BodyOf(fsm);
    const PlayerEntityData& data = body.Profile();
    body.PlayAnim(PlayerState::PlayerRandomMove);
    _keepTime = 1.0f;
    _targetPos = RandomPosTools::Instance().GetPos();
    const float range = data.FindFoodRange;
    // A random point beyond range is swapped for one DinoBuildManager gives for the camp, with its
    // height set to 0: with range 10, a point 12 away is replaced and one 9 away is kept.
    if (GroundDistance(_targetPos, data.Position()) > range) {
        _targetPos = DinoBuildManager::Instance().GetSameCampPlayerPos(data.CampType, range);
        _targetPos.y = 0.0f;
    }
}

void PlayerRandomMove::OnUpdate(PlayerEntity* owner, Fsm* fsm, float dt) {
    (void)owner;
    BrainFsm::BodyOf(fsm).WalkTo(_targetPos);
    // Time alone ends the walk: after one second the player idles, whether or not the target was
    // reached.
    _keepTime -= dt;
    if (_keepTime <= 0.0f) {
        ChangeState(fsm, PlayerState::PlayerIdle);
    }
}

}  // namespace arena
