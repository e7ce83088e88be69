/*
 * Adds two timers to the shared player update: one swaps in a new behaviour profile, the other
 * forces the chase state. Both run after the base update and only while the player has data and is
 * playing. A profile swap copies values into the existing record and then builds a new state
 * machine, so decisions start over from idle with the new numbers.
 */
#include "actors/players/AIPlayerEntity.h"

#include <memory>

#include "actors/players/PlayerFsm.h"
#include "actors/players/PlayerServices.h"
#include "core/TimeManager.h"
#include "entity/EntityDataFactory.h"
#include "entity/PlayerEntityData.h"
#include "platform/base/Log.h"

namespace arena {

namespace {

// Only the behaviour columns: name, camp, player type, skin, cap, hit points and home stay the player's own.
void CopyBehaviour(const PlayerEntityData& from, PlayerEntityData& to) {
    // Values are copied one by one into the record the player already holds, so its identity and
    // any pointer to it stay as they are. A new behaviour field must be added here too, or a
    // refresh will leave its old value in place.
    to.MoveSpeed = from.MoveSpeed;
    to.IdleTime = from.IdleTime;
    to.AttrackTime = from.AttrackTime;
    to.BeAttractTime = from.BeAttractTime;
    to.FindPropRandom = from.FindPropRandom;
    to.BuildOrCannonRandom = from.BuildOrCannonRandom;
    to.FindEmptyBuildRandom = from.FindEmptyBuildRandom;
    to.FindEmptyBuildCount = from.FindEmptyBuildCount;
    to.UpgradeBuildRandom = from.UpgradeBuildRandom;
    to.UpgradeBuildCount = from.UpgradeBuildCount;
    to.FindEmptyCannonRandom = from.FindEmptyCannonRandom;
    to.FindEmptyCannonCount = from.FindEmptyCannonCount;
    to.UpgradeCannonRandom = from.UpgradeCannonRandom;
    to.UpgradeCannonCount = from.UpgradeCannonCount;
    to.PursuitRandom = from.PursuitRandom;
    to.PursuitTime = from.PursuitTime;
    to.PursuitCoolTime = from.PursuitCoolTime;
    to.FindFoodRange = from.FindFoodRange;
    to.FightRandom = from.FightRandom;
    to.FightCount = from.FightCount;
    to.EscapeRandom = from.EscapeRandom;
    to.EscapeRange = from.EscapeRange;
    to.EscapeTime = from.EscapeTime;
    to.AutoAdd = from.AutoAdd;
    to.RefreshPlayerDataTime = from.RefreshPlayerDataTime;
    to.RefreshPlayerDataID = from.RefreshPlayerDataID;
    to.FindPlayerInterval = from.FindPlayerInterval;
}

}  // namespace

void AIPlayerEntity::OnShow(const std::any& userData) {
    // An entity can be shown more than once, so the refresh flag and both timers start afresh for
    // each use.
    _hasRefeshData = false;
    _refreshDataIntervalAdd = 0.0f;
    _findPlayerTimeAdd = 0.0f;
    PlayerEntity::OnShow(userData);
}

void AIPlayerEntity::InitFsm() {
    // Replaces the whole machine, which also drops any choices the old state objects held. The new
    // one has to be put into a first state explicitly.
    ReplaceFsm(std::make_unique<AIPlayerFsm>(this));
    PlayerFsm->ChangeState(PlayerState::PlayerIdle);
}

void AIPlayerEntity::FindPlayerCallBack() {
    // Restarts the wait, so the next chase is a full FindPlayerInterval away.
    _findPlayerTimeAdd = 0.0f;
}

void AIPlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    PlayerEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Guards both calls below, which use Data without testing it again.
    if (Data == nullptr || !IsPlaying()) {
        return;
    }
    UpDataPlayerData(elapseSeconds);
    FindPlayerAction(elapseSeconds);
}

void AIPlayerEntity::UpDataPlayerData(float dt) {
    // A RefreshPlayerDataID of 0 means the profile has no successor.
    if (_hasRefeshData || Data->RefreshPlayerDataID == 0) {
        return;
    }
    _refreshDataIntervalAdd += dt;
    // Match time is asked only every 3 s, so a refresh can come up to about 3 s late: with a
    // refresh time of 60 s and checks at 59 s and 62 s, it happens at 62 s.
    if (_refreshDataIntervalAdd < _refreshDataInterval) {
        return;
    }
    _refreshDataIntervalAdd = 0.0f;
    if (TimeManager::Instance().GetCurGameTime() < Data->RefreshPlayerDataTime) {
        return;
    }
    // Set before the lookup, so an id without data is tried once and not again. It also stops a
    // chain of refreshes, although the copy brings in a new RefreshPlayerDataID.
    _hasRefeshData = true;
    std::shared_ptr<PlayerEntityData> fresh =
        EntityDataFactory::RefreshPlayerData(Data->RefreshPlayerDataID, Data->CampType);
    if (fresh == nullptr) {
        return;
    }
    CopyBehaviour(*fresh, *Data);
    platform::Log::Info("AI  行为数据刷新   {0}", Data->RefreshPlayerDataID);
    InitFsm();
}

void AIPlayerEntity::FindPlayerAction(float dt) {
    _findPlayerTimeAdd += dt;
    // Requests the chase whatever the current state is. With an interval of 20 s, 20 s of playing
    // time must pass since the last chase request or FindPlayerCallBack.
    if (_findPlayerTimeAdd >= Data->FindPlayerInterval) {
        platform::Log::Info("AI   开始寻找玩家");
        _findPlayerTimeAdd = 0.0f;
        ChangeState(PlayerState::PlayerFindPlayer);
    }
}

}  // namespace arena
