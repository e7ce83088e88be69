/*
 * Runs a rival's decision machine for the local player and keeps it in step with what really
 * happens to that player. Reset loads a profile and has Rebuild attach the body and start a new
 * machine in the idle state. Each Update first looks at the player's real state: a knock or the
 * end of the match freezes the body and skips the decisions. Otherwise the machine runs, the
 * profile may be swapped once for its successor, and a timer forces a new search for food.
 */
#include "app/autoplay/PilotBrain.h"

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerStates.h"
#include "core/TimeManager.h"
#include "entity/EntityDataFactory.h"
#include "entity/PlayerEntityData.h"
#include "platform/base/Log.h"

namespace arena {

namespace {

// A rival player's refresh test period. [Units: s]
constexpr float RefreshDataInterval = 3.0f;

// The decision states alone: the local player's own machine keeps its knock, death and victory.
class PilotFsm : public BrainFsm {
public:
    PilotFsm(PlayerEntity* owner, RivalBody& body, const PlayerEntityData& profile) : BrainFsm(owner, body) {
        AddDecisionStates(&profile);
        AddState<PlayerFindNeadFood>(PlayerState::PlayerFindNeadFood);
        AddState<PlayerRandomMove>(PlayerState::PlayerRandomMove);
    }
};

}  // namespace

std::shared_ptr<PlayerEntityData> PilotBrain::LoadProfile(int profileId, CampType camp, const glm::vec3& home) {
    std::shared_ptr<PlayerEntityData> profile = EntityDataFactory::RefreshPlayerData(profileId, camp);
    if (profile != nullptr) {
        profile->SetPosition(home);
    }
    return profile;
}

void PilotBrain::Reset(PlayerEntity& player) {
    // The home is the position in the player's data; without data, the place where the player
    // stands now serves.
    const glm::vec3 home = player.Data != nullptr ? player.Data->Position() : player.CachedTransform().Position();
    Reset(player, LoadProfile(m_ProfileId, player.GetCampType(), home));
}

// The one-time refresh flag and the timers are cleared here and not in Rebuild, so a revive or a
// profile swap does not allow a second refresh.
void PilotBrain::Reset(PlayerEntity& player, std::shared_ptr<PlayerEntityData> profile) {
    m_HasRefeshData = false;
    m_RefreshDataIntervalAdd = 0.0f;
    m_FindPlayerTimeAdd = 0.0f;
    m_Knocked = false;
    m_Out = false;
    Rebuild(player, std::move(profile));
}

void PilotBrain::Rebuild(PlayerEntity& player, std::shared_ptr<PlayerEntityData> profile) {
    // The old machine was built on the old profile, so it goes first, before that profile can be
    // freed.
    m_Fsm.reset();
    m_Profile = std::move(profile);
    if (m_Profile == nullptr) {
        m_Body.Detach();
        return;
    }
    m_Body.Attach(&player, m_Profile);
    m_Fsm = std::make_unique<PilotFsm>(&player, m_Body, *m_Profile);
    m_Fsm->ChangeState(PlayerState::PlayerIdle);
}

std::optional<PlayerState> PilotBrain::GetState() const {
    if (m_Fsm == nullptr || m_Fsm->CurrentState == nullptr) {
        return std::nullopt;
    }
    return m_Fsm->CurrentStateKey();
}

void PilotBrain::Update(PlayerEntity& player, float dt) {
    if (m_Fsm == nullptr) {
        return;
    }
    // This is the state of the player's own machine, not of m_Fsm. The early returns below also
    // hold both timers still.
    const PlayerState real = player.CurrentState();
    if (real == PlayerState::PlayerFail || real == PlayerState::PlayerSuccess) {
        m_Out = true;
        m_Body.Freeze(true);
        return;
    }
    if (real == PlayerState::PlayerBeAttrack) {
        m_Knocked = true;
        m_Body.Freeze(true);
        return;
    }
    // Tested before m_Knocked and clears both, so a player knocked over and then put out restarts
    // from idle and does not go into the fight state.
    if (m_Out) {
        // Revived: a fresh start, as a rival's machine begins.
        m_Out = false;
        m_Knocked = false;
        Rebuild(player, m_Profile);
    } else if (m_Knocked) {
        // A knocked rival scrambles for what it dropped.
        m_Knocked = false;
        m_Body.Freeze(false);
        m_Fsm->ChangeState(PlayerState::PlayerFight);
    }
    m_Fsm->Update(dt);
    RefreshProfile(player, dt);
    m_FindPlayerTimeAdd += dt;
    // The timer goes back to zero and drops any excess: with an interval of 10 and steps of 0.5 it
    // fires every 20 updates that get this far.
    if (m_Fsm != nullptr && m_FindPlayerTimeAdd >= m_Profile->FindPlayerInterval) {
        m_FindPlayerTimeAdd = 0.0f;
        m_Fsm->ChangeState(PlayerState::PlayerFindFood);
    }
}

void PilotBrain::RefreshProfile(PlayerEntity& player, float dt) {
    // Row 0 means that the profile has no successor.
    if (m_HasRefeshData || m_Profile->RefreshPlayerDataID == 0) {
        return;
    }
    m_RefreshDataIntervalAdd += dt;
    if (m_RefreshDataIntervalAdd < RefreshDataInterval) {
        return;
    }
    m_RefreshDataIntervalAdd = 0.0f;
    // Looked at once per interval, so the swap can come late: with a refresh time of 100 and tests
    // at 99 and 102, it happens at 102.
    if (TimeManager::Instance().GetCurGameTime() < m_Profile->RefreshPlayerDataTime) {
        return;
    }
    // Set before loading, so a missing row is tried once and the current profile stays in use.
    m_HasRefeshData = true;
    const int next = m_Profile->RefreshPlayerDataID;
    std::shared_ptr<PlayerEntityData> fresh = LoadProfile(next, m_Profile->CampType, m_Profile->Position());
    if (fresh == nullptr) {
        return;
    }
    platform::Log::Info("Autoplay: the pilot moves on to Player row {0}.", next);
    Rebuild(player, std::move(fresh));
}

}  // namespace arena
