/*
 * Fills each player's state machine with the states it may enter, keyed by PlayerState. The base
 * constructor runs first and adds the shared states, then the derived one adds those for a
 * computer or local player. What a computer player gets also depends on its data, which is read
 * only once, during construction.
 */
#include "actors/players/PlayerFsm.h"

#include "actors/players/AIPlayerStates.h"
#include "actors/players/MyPlayerStates.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerStates.h"
#include "entity/PlayerEntityData.h"

namespace arena {

PlayerFsm::PlayerFsm(PlayerEntity* owner) : PlayerFsmBase(owner) {
    AddState<PlayerEmptyState>(PlayerState::PlayerAttrack);
    AddState<PlayerBeAttrack>(PlayerState::PlayerBeAttrack);
    AddState<PlayerEmptyState>(PlayerState::PlayerBuild);
    AddState<PlayerSuccess>(PlayerState::PlayerSuccess);
    AddState<PlayerFail>(PlayerState::PlayerFail);
    AddState<PlayerFindNeadFood>(PlayerState::PlayerFindNeadFood);
    AddState<PlayerRandomMove>(PlayerState::PlayerRandomMove);
}

AIPlayerFsm::AIPlayerFsm(PlayerEntity* owner) : PlayerFsm(owner) {
    AddState<PlayerFindFood>(PlayerState::PlayerFindFood);
    AddState<AIPlayerIdle>(PlayerState::PlayerIdle);
    AddState<PlayerFight>(PlayerState::PlayerFight);
    AddState<PlayerFindPlayer>(PlayerState::PlayerFindPlayer);
    // The owner's data must be set before the machine is built; with none, only the states above
    // are registered.
    const PlayerEntityData* data = owner != nullptr ? owner->Data : nullptr;
    if (data == nullptr) {
        return;
    }
    if (data->FindPropRandom != 0.0f) {
        AddState<PlayerFindProp>(PlayerState::PlayerFindProp);
    }
    if (data->FindEmptyBuildRandom != 0.0f) {
        AddState<PlayerFindBuild>(PlayerState::PlayerFindBuild);
    }
    if (data->UpgradeBuildRandom != 0.0f) {
        AddState<PlayerUpgradeBuild>(PlayerState::PlayerUpgradeBuild);
    }
    // This test is against 1, not 0: any other value, 0 included, adds both cannon states.
    if (data->BuildOrCannonRandom != 1.0f) {
        AddState<PlayerFindCannon>(PlayerState::PlayerFindCannon);
        AddState<PlayerUpgradeCannon>(PlayerState::PlayerUpgradeCannon);
    }
    if (data->PursuitRandom != 0.0f) {
        AddState<PlayerPursuit>(PlayerState::PlayerPursuit);
    }
    if (data->EscapeRandom != 0.0f) {
        AddState<PlayerEmptyState>(PlayerState::PlayerEscape);
    }
}

// PlayerIdle maps to a different class here than in AIPlayerFsm, so code can request the same key
// for either kind of player.
MyPlayerFsm::MyPlayerFsm(PlayerEntity* owner) : PlayerFsm(owner) {
    AddState<MyPlayerIdle>(PlayerState::PlayerIdle);
    AddState<PlayerMove>(PlayerState::PlayerMove);
}

}  // namespace arena
