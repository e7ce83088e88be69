/*
 * Builds the state tables of the player machines. PlayerFsm registers the states shared by all
 * players, AIPlayerFsm adds the decision states its owner's profile allows, and MyPlayerFsm adds
 * idling and moving for the local player. States find the body they act on through BrainFsm, so
 * that body must live as long as the machine.
 */
#include "actors/players/PlayerFsm.h"

#include "actors/players/AIPlayerStates.h"
#include "actors/players/AgentBody.h"
#include "actors/players/MyPlayerStates.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerStates.h"
#include "entity/PlayerEntityData.h"

namespace arena {

// The four states ahead of the null test are registered even without a profile.
void BrainFsm::AddDecisionStates(const PlayerEntityData* profile) {
    AddState<PlayerFindFood>(PlayerState::PlayerFindFood);
    AddState<AIPlayerIdle>(PlayerState::PlayerIdle);
    AddState<PlayerFight>(PlayerState::PlayerFight);
    AddState<PlayerFindPlayer>(PlayerState::PlayerFindPlayer);
    if (profile == nullptr) {
        return;
    }
    if (profile->FindPropRandom != 0.0f) {
        AddState<PlayerFindProp>(PlayerState::PlayerFindProp);
    }
    if (profile->FindEmptyBuildRandom != 0.0f) {
        AddState<PlayerFindBuild>(PlayerState::PlayerFindBuild);
    }
    if (profile->UpgradeBuildRandom != 0.0f) {
        AddState<PlayerUpgradeBuild>(PlayerState::PlayerUpgradeBuild);
    }
    // Here 1, not 0, is the value that leaves the states out; 0.8 registers both cannon states.
    if (profile->BuildOrCannonRandom != 1.0f) {
        AddState<PlayerFindCannon>(PlayerState::PlayerFindCannon);
        AddState<PlayerUpgradeCannon>(PlayerState::PlayerUpgradeCannon);
    }
    if (profile->PursuitRandom != 0.0f) {
        AddState<PlayerPursuit>(PlayerState::PlayerPursuit);
    }
    if (profile->EscapeRandom != 0.0f) {
        AddState<PlayerEmptyState>(PlayerState::PlayerEscape);
    }
}

PlayerFsm::PlayerFsm(PlayerEntity* owner) : PlayerFsm(owner, std::make_unique<AgentBody>(*owner)) {}

// The base is initialised first and binds to *body; moving the unique_ptr into m_OwnBody
// afterwards changes the owner, not the object's address, so the reference stays valid.
PlayerFsm::PlayerFsm(PlayerEntity* owner, std::unique_ptr<RivalBody> body)
    : BrainFsm(owner, *body), m_OwnBody(std::move(body)) {
    AddState<PlayerEmptyState>(PlayerState::PlayerAttrack);
    AddState<PlayerBeAttrack>(PlayerState::PlayerBeAttrack);
    AddState<PlayerEmptyState>(PlayerState::PlayerBuild);
    AddState<PlayerSuccess>(PlayerState::PlayerSuccess);
    AddState<PlayerFail>(PlayerState::PlayerFail);
    AddState<PlayerFindNeadFood>(PlayerState::PlayerFindNeadFood);
    AddState<PlayerRandomMove>(PlayerState::PlayerRandomMove);
}

PlayerFsm::~PlayerFsm() = default;

AIPlayerFsm::AIPlayerFsm(PlayerEntity* owner) : PlayerFsm(owner) {
    AddDecisionStates(owner != nullptr ? owner->Data : nullptr);
}

MyPlayerFsm::MyPlayerFsm(PlayerEntity* owner) : PlayerFsm(owner) {
    AddState<MyPlayerIdle>(PlayerState::PlayerIdle);
    AddState<PlayerMove>(PlayerState::PlayerMove);
}

}  // namespace arena
