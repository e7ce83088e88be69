/*
 * Runs a normal level from scene load to the return home, and is the base for the guide and
 * championship modes. OnLoad subscribes to the scene manager and requests the scene; the scene's
 * arrival prepares the managers and may put the players in, which are shown one after another. The
 * last successful show schedules the start. A win walks through a chain of forms, each carrying a
 * guarded step to the next, and OnShutdown clears the match before it asks the controller for the
 * next game.
 */
#include "core/game/LevelGame.h"

#include <algorithm>

#include "ads/ADManager.h"
#include "analytics/GANewDesignEvent.h"
#include "core/ConfigKeys.h"
#include "core/GameResultAction.h"
#include "core/GameSetting.h"
#include "core/IDebugKeys.h"
#include "core/LoadPlayerEvent.h"
#include "core/RankFormArgs.h"
#include "core/TimeManager.h"
#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/game/GameForms.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelReader.h"
#include "core/level/LevelSceneManager.h"
#include "data/DRLevel.h"
#include "data/DRLevelCamp.h"
#include "data/DataTableExtension.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/PlayerEntityData.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "user/UserComponent.h"

namespace arena {

// The scene callbacks capture `this`, so they must be gone before the object is.
LevelGame::~LevelGame() {
    RemoveSceneLoadHandler();
}

void LevelGame::InitCurGameData() {
    m_LogicLevelId = GameEntry::User->GetCurLogicLevelId();
    DRLevel = DataTableExtension::GetLevelInfoById(m_LogicLevelId);
}

void LevelGame::OnLoad() {
    // Runs first because it calls InitCurGameData, which picks the row the scene name and total
    // time come from.
    GameBase::OnLoad();
    RemoveSceneLoadHandler();
    // Both handlers are added before LoadLevelScene, since a load may report its result before it
    // returns.
    m_SceneLoadHandler =
        LevelSceneManager::Instance().OnLevelSceneLoad.Add([this](const std::string& name, const std::any& userData) {
            LevelSceneManager_OnLevelSceneLoad(name, userData);
        });
    m_SceneFailureHandler = LevelSceneManager::Instance().OnLevelSceneLoadFailure.Add(
        [this](const std::string& name, const std::string& reason) {
            Game::Instance().FailLoad(
                platform::Format("level {0}'s scene '{1}' did not load: {2}", m_LogicLevelId, name, reason));
        });
    LoadLevelScene();
    TimeManager::Instance().InitGameTotalTime(GetCurGameTotalTime());
}

void LevelGame::RemoveSceneLoadHandler() {
    // The scene manager may already be gone at teardown; the HasInstance test avoids asking for it
    // then.
    if (m_SceneLoadHandler != 0 && LevelSceneManager::HasInstance()) {
        LevelSceneManager::Instance().OnLevelSceneLoad.Remove(m_SceneLoadHandler);
    }
    if (m_SceneFailureHandler != 0 && LevelSceneManager::HasInstance()) {
        LevelSceneManager::Instance().OnLevelSceneLoadFailure.Remove(m_SceneFailureHandler);
    }
    m_SceneLoadHandler = 0;
    m_SceneFailureHandler = 0;
}

void LevelGame::LoadLevelScene() {
    // Remembered so that UnLoadLevel unloads the name that was requested here.
    curLevelName = GetCurLevelSceneName();
    // Set first: a load that fails at once reports before Load returns.
    Game::Instance().State = GameState::Loading;
    // An empty name means that the level has no row or that its row names no scene.
    if (curLevelName.empty()) {
        Game::Instance().FailLoad(platform::Format("level {0} has no scene to load", m_LogicLevelId));
    } else {
        LevelSceneManager::Instance().Load(curLevelName);
    }
}

void LevelGame::UnLoadLevel() {
    LevelReader::Instance().ForgetLevel();
    if (!curLevelName.empty()) {
        LevelSceneManager::Instance().Unload(curLevelName);
    }
}

// Called after the LevelReader has read the scene, here and in the championship mode.
void LevelGame::InitMatchManagers() {
    RandomPosTools::Instance().Init();
    MatchManagers& managers = MatchManagers::Instance();
    managers.FoodsInit();
    managers.PropInit();
}

void LevelGame::LevelSceneManager_OnLevelSceneLoad(const std::string& sceneAseetName, const std::any&) {
    Game::Instance().State = GameState::Loaded;
    LevelReader::Instance().ReadLevelGame(sceneAseetName);
    InitMatchManagers();
    MatchManagers::Instance().LoadGameThemeData();
    UserComponent* user = GameEntry::User;
    // Above UI level 2 the players wait for a LoadPlayer call from elsewhere, such as the battle
    // button. At 2 or below, a new player goes straight into the match.
    if (user->GetUILevelId() > 2) {
        user->SetOldPlayer();
    } else if (user->IsNewPlayer()) {
        Game::Instance().LoadPlayer();
    }
}

// Packs the six camp columns and drops the zeros: 12, 0, 7, 0, 0, 0 becomes {12, 7}. ShowPlayerAt
// takes the camp from the packed position, so 7 plays in the second camp although it stands in the
// third column.
std::vector<int> LevelGame::LevelPlayerIds(const arena::DRLevel& level) {
    std::vector<int> ids;
    for (int id : {level.PlayerCamp1(), level.PlayerCamp2(), level.PlayerCamp3(), level.PlayerCamp4(),
                   level.PlayerCamp5(), level.PlayerCamp6()}) {
        if (id != 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

void LevelGame::ShowPlayer() {
    if (DRLevel == nullptr) {
        Game::Instance().FailLoad(platform::Format("level {0} has no row in the level table", m_LogicLevelId));
        return;
    }
    const std::vector<int> players = LevelPlayerIds(*DRLevel);
    platform::Log::Info("初始化角色数量 {0}", static_cast<int>(players.size()));
    // Both counts are set before the first delay, so the loading share has its total from the
    // start.
    NeedLoadPlayerCount = static_cast<int>(players.size());
    LoadPlayerTotal = NeedLoadPlayerCount;
    if (players.empty()) {
        return;
    }
    // The list is captured by value because the local one is gone when the delay ends.
    Delay(ShowPlayerFirstDelay, [this, players] { ShowPlayerAt(players, 0); });
}

void LevelGame::ShowPlayerAt(const std::vector<int>& players, std::size_t index) {
    // Camps are single bits starting at 2: index 0 gives 2, index 1 gives 4 and index 5 gives 64.
    const CampType camp = static_cast<CampType>(1 << (index + 1));
    const MatchManagers& managers = MatchManagers::Instance();
    glm::vec3 position = managers.GetSameCampPlayerPos(camp, PlayerSpawnRange);
    position.y += PlayerSpawnHeight;
    std::shared_ptr<PlayerEntityData> data = EntityDataFactory::PlayerEntityData(players[index], position, camp);
    if (data != nullptr) {
        GameEntry::Event->Fire(this, LoadPlayerEvent::Create(static_cast<int>(index), data->Name(), data->CampType));
        EntityExtension::ShowPlayer(*GameEntry::Entity, data);
    } else {
        // The match would wait for this player for ever.
        Game::Instance().FailLoad(
            platform::Format("level {0} names player row {1}, which does not exist", m_LogicLevelId, players[index]));
        return;
    }
    // The next player is scheduled only after this one has been requested, so a missing row ends
    // the chain. The list is copied again because `players` refers to the copy held by the step
    // now running.
    if (index + 1 < players.size()) {
        Delay(ShowPlayerInterval, [this, players, index] { ShowPlayerAt(players, index + 1); });
    }
}

// With 4 players and 1 still missing the share is 3 / 4 = 0.75. A total of 0 gives 0 instead of a
// division by zero, and a missing count below 0 is treated as 0.
float LevelGame::LoadedPlayerShare() const {
    if (LoadPlayerTotal <= 0) {
        return 0.0f;
    }
    const int loaded = LoadPlayerTotal - std::max(NeedLoadPlayerCount, 0);
    return std::clamp(static_cast<float>(loaded) / static_cast<float>(LoadPlayerTotal), 0.0f, 1.0f);
}

void LevelGame::ShowPlayerSuccess() {
    // Tests the count from before the decrement, so exactly the call that takes it from 1 to 0
    // schedules the start; surplus calls go below 0 and start nothing.
    const int before = NeedLoadPlayerCount--;
    if (before == 1) {
        Delay(StartDelay, [] { Game::Instance().StartGame(); });
    }
}

void LevelGame::OnStart() {
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetViewPort(ViewPort::GameView);
    }
}

void LevelGame::OnFinish(GameFinish gameFinish) {
    const MatchManagers& managers = MatchManagers::Instance();
    if (managers.HasLevelReward()) {
        ADManager::Instance().BackHomeAdInter(gameFinish);
    }
    // Comes before a result form is opened, which it would otherwise close as well.
    GameForms::CloseAllLoadedUIForms();
    // A tie has no winner to show, so its form opens at once without the camera move.
    if (gameFinish == GameFinish::Tied) {
        GameForms::OpenUIForm(UIFormId::TiedForm);
        return;
    }
    // Two chained delays: the first runs before the camera turns to the winner, the second before
    // the form opens. Both belong to the mode, so StopAllRoutines cancels a sequence in progress.
    Delay(GameEntry::Tuning->GameFinishCameraMoveTime, [this, gameFinish] {
        if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
            rig->LocalPosLerpT = 0.0f;
            rig->SetTarget(MatchManagers::Instance().GetGameWinnerTransform());
        }
        GameEntry::Base->SetGameSpeed(1.0f);
        Delay(WinnerCameraDelay, [this, gameFinish] {
            if (gameFinish == GameFinish::Fail) {
                GameForms::OpenUIForm(UIFormId::FailForm);
            } else if (gameFinish == GameFinish::Success) {
                // A virtual call, which is where GuideGame leaves the normal win chain.
                OpenGameSkinUnlockForm();
            }
        });
    });
}

void LevelGame::OpenGameSkinUnlockForm() {
    const MatchManagers& managers = MatchManagers::Instance();
    // AddRealProgress runs only if RefreshPlayerSkinInfo returned true. If either is false the
    // skin form is skipped.
    const bool progressed = managers.RefreshPlayerSkinInfo() && managers.AddRealProgress();
    if (!progressed) {
        OpenSuccessForm();
        return;
    }
    GameResultAction action;
    action.action = Guarded([this] { OpenSuccessForm(); });
    GameForms::OpenUIForm(UIFormId::SkinUnlockForm, action);
}

// A level with a reward goes from success to reward to rank; without one the success form leads
// straight to rank. The choice is made when the form opens, not when its action runs.
void LevelGame::OpenSuccessForm() {
    const MatchManagers& managers = MatchManagers::Instance();
    const bool reward = managers.HasLevelReward();
    GameResultAction action;
    if (reward) {
        action.action = Guarded([this] { OpenLevelRewardForm(); });
    } else {
        action.action = Guarded([this] { OpenRankForm(); });
    }
    GameForms::OpenUIForm(UIFormId::SuccessForm, action);
}

void LevelGame::OpenLevelRewardForm() {
    GameResultAction action;
    action.action = Guarded([this] { OpenRankForm(); });
    GameForms::OpenUIForm(UIFormId::LevelRewardForm, action);
}

// Ends the chain, as no follow-up action is passed on. The level number is copied into the
// arguments before the advance, and the save follows so that it includes the new level.
void LevelGame::OpenRankForm() {
    // The form may finish opening after the advance below; it needs the level that was just won.
    GameForms::OpenUIForm(UIFormId::RankForm, RankFormArgs{GameEntry::User->GetUILevelId()});
    GameEntry::User->AddLogicLevelId();
    GameEntry::User->Save();
}

// The Finish state holds while the revive form is up; Game::ReviveGame sets it back to Start.
void LevelGame::OnRevive() {
    Game::Instance().State = GameState::Finish;
    GameForms::OpenUIForm(UIFormId::ReviveForm);
}

void LevelGame::OnShutdown(bool showMask) {
    // Reported first, because LoadHome below loads the next game, which sets up the time manager
    // anew.
    GANewDesignEvent::Instance().LevelPlayTime(static_cast<float>(TimeManager::Instance().GetCurGameTime()));
    GameBase::OnShutdown(showMask);
    RemoveSceneLoadHandler();
    HideAllEntites();
    // Must follow HideAllEntites, so that the match's entities are back in their pools by then.
    ReleaseIdleEntities();
    CloseAllUiForm();
    UnLoadLevel();
    // Replaces this mode as CurrentGame. The controller keeps the object until its next Update, so
    // the call after this one still runs on a living mode.
    Game::Instance().LoadHome(showMask);
    ClearAllManagerData();
}

void LevelGame::OnUpdate(float, float) {
    if (GameSetting::Instance().IsDebug() && GameEntry::DebugKeys->GetKeyDown('S')) {
        OpenLevelRewardForm();
    }
}

std::string LevelGame::GetCurLevelSceneName() const {
    return DRLevel != nullptr ? DRLevel->AssetName() : std::string();
}

int LevelGame::GetCurGameTotalTime() const {
    return DRLevel != nullptr ? DRLevel->GameTime() : 0;
}

int LevelGame::GetCurGamePropId() const {
    return DRLevel != nullptr ? DRLevel->PropId() : 0;
}

int LevelGame::GetCrossbowRefreshLevel() const {
    return DRLevel != nullptr ? DRLevel->CrossbowRefreshLevel() : 0;
}

int LevelGame::GetCrossbowUseId() const {
    return DRLevel != nullptr ? DRLevel->CrossbowId() : 0;
}

int LevelGame::GetCurGameStartRefreshFoodsCount() const {
    return DRLevel != nullptr ? DRLevel->StarRefreshCount() : 0;
}

int LevelGame::GetCurGameRefreshFoodsId() const {
    return DRLevel != nullptr ? DRLevel->FoodRefreshId() : 0;
}

// Overridden by the championship mode, whose camp rows start at an offset; the two lookups below
// go through it.
int LevelGame::LevelCampId() const {
    return m_LogicLevelId;
}

CampType LevelGame::GetDinoBuildCampType(int index) const {
    const DRLevelCamp* row = DataTableExtension::GetLevelCampInfoById(LevelCampId());
    if (row == nullptr) {
        platform::Log::Error("Level camp '{0}' has no row in the level camp table.", LevelCampId());
        return CampType::Public;
    }
    // The row holds a bit position: 2 gives 1 << 2 = 4. The mask keeps the shift within 0 to 31,
    // so 33 is treated as 1 and gives 2.
    return static_cast<CampType>(1 << (row->GetCampTypeAt(index) & 31));
}

// A missing camp row is logged and answered with 0, just as the camp type lookup falls back to
// Public.
int LevelGame::GetDinoBuildId(int index) const {
    const DRLevelCamp* row = DataTableExtension::GetLevelCampInfoById(LevelCampId());
    if (row == nullptr) {
        platform::Log::Error("Level camp '{0}' has no row in the level camp table.", LevelCampId());
        return 0;
    }
    return row->GetDinoBuildIDAt(index);
}

}  // namespace arena
