/*
 * Plays a one-player match on a level row from the championship table, on top of LevelGame's scene
 * loading, win and shutdown machinery. InitCurGameData picks the row, and the getters answer from
 * it. When the scene arrives the player is put in at once, and the player's successful show starts
 * the match without a further delay. OnFinish stores the outcome and opens a result form; the
 * success form carries the step that shuts the match down.
 */
#include "core/game/ChampionshipsGame.h"

#include "core/GameResultAction.h"
#include "core/game/Game.h"
#include "core/game/GameForms.h"
#include "core/level/LevelReader.h"
#include "core/level/LevelSceneManager.h"
#include "data/DRChampionShipLevel.h"
#include "data/DataTableExtension.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "user/UserComponent.h"

namespace arena {

// The row stays null for an unknown level id. The getters then answer 0 or an empty name, and the
// empty name makes LevelGame::LoadLevelScene fail the load.
void ChampionshipsGame::InitCurGameData() {
    m_ChampLevelId = GameEntry::User->GetChampLevelId();
    DRChampionShipLevel = DataTableExtension::GetChampLevelInfoById(m_ChampLevelId);
}

void ChampionshipsGame::LoadLevelScene() {
    LevelGame::LoadLevelScene();
}

void ChampionshipsGame::UnLoadLevel() {
    LevelReader::Instance().ForgetLevel();
    const std::string name = GetCurLevelSceneName();
    if (!name.empty()) {
        LevelSceneManager::Instance().Unload(name);
    }
}

void ChampionshipsGame::LevelSceneManager_OnLevelSceneLoad(const std::string& sceneAseetName, const std::any&) {
    // StartGame returns early in a state other than Loaded, so this comes before the player is put
    // in.
    Game::Instance().State = GameState::Loaded;
    LevelReader::Instance().ReadThournamentGame(sceneAseetName);
    InitMatchManagers();
    Game::Instance().LoadPlayer();
}

void ChampionshipsGame::ShowPlayer() {
    // Set before the show so that LoadedPlayerShare reads 0 of 1 until ShowPlayerSuccess brings it
    // to 1.
    NeedLoadPlayerCount = 1;
    LoadPlayerTotal = 1;
    std::shared_ptr<PlayerEntityData> data =
        EntityDataFactory::PlayerEntityData(ChampPlayerId, glm::vec3(0.0f), CampType::Camp1);
    if (data == nullptr) {
        Game::Instance().FailLoad(platform::Format("the championship player row {0} does not exist", ChampPlayerId));
        return;
    }
    EntityExtension::ShowPlayer(*GameEntry::Entity, data);
}

void ChampionshipsGame::ShowPlayerSuccess() {
    NeedLoadPlayerCount = 0;
    // StartGame builds its analytics name from the join count before AddJoinChampGame runs.
    Game::Instance().StartGame();
    GameEntry::User->AddJoinChampGame();
}

void ChampionshipsGame::OnFinish(GameFinish gameFinish) {
    GameForms::CloseAllLoadedUIForms();
    UserComponent* user = GameEntry::User;
    // The championship level advances on a loss or tie too, while the record gets true only for a
    // success. Clearing the flag keeps a repeated finish from advancing twice and makes the next
    // LoadGame choose another mode.
    if (user->Data().LastGameIsTournament) {
        user->AddChampLevel();
        user->SetLastGameIsTournament(false);
        user->AddTournamentRecord(gameFinish == GameFinish::Success);
    }
    if (gameFinish == GameFinish::Success) {
        OpenSuccessForm();
    } else if (gameFinish == GameFinish::Tied) {
        GameForms::OpenUIForm(UIFormId::TiedForm);
    } else {
        GameForms::OpenUIForm(UIFormId::FailForm);
    }
}

void ChampionshipsGame::OpenSuccessForm() {
    GameResultAction action;
    action.action = Guarded([this] { CloseGame(); });
    GameForms::OpenUIForm(UIFormId::SuccessForm, action);
}

void ChampionshipsGame::CloseGame() {
    Game::Instance().ShutdownGame();
}

std::string ChampionshipsGame::GetCurLevelSceneName() const {
    return DRChampionShipLevel != nullptr ? DRChampionShipLevel->AssetName() : std::string();
}

int ChampionshipsGame::GetCurGameTotalTime() const {
    return DRChampionShipLevel != nullptr ? DRChampionShipLevel->GameTime() : 0;
}

int ChampionshipsGame::GetCurGamePropId() const {
    return DRChampionShipLevel != nullptr ? DRChampionShipLevel->PropId() : 0;
}

int ChampionshipsGame::GetCrossbowRefreshLevel() const {
    return DRChampionShipLevel != nullptr ? DRChampionShipLevel->CrossbowRefreshLevel() : 0;
}

int ChampionshipsGame::GetCrossbowUseId() const {
    return DRChampionShipLevel != nullptr ? DRChampionShipLevel->CrossbowId() : 0;
}

int ChampionshipsGame::GetCurGameStartRefreshFoodsCount() const {
    return DRChampionShipLevel != nullptr ? DRChampionShipLevel->StarRefreshCount() : 0;
}

int ChampionshipsGame::GetCurGameRefreshFoodsId() const {
    return DRChampionShipLevel != nullptr ? DRChampionShipLevel->FoodRefreshId() : 0;
}

int ChampionshipsGame::GetEnemyProduceId(int index) const {
    if (DRChampionShipLevel == nullptr) {
        platform::Log::Error("Championship level '{0}' has no row in the championship table.", m_ChampLevelId);
        return 0;
    }
    return DRChampionShipLevel->GetEnemyProduceIdAt(index);
}

// Keys the level camp lookups inherited from LevelGame: row id 3 gives 3 + 1001 = 1004. Without a
// row the user's level id takes its place.
int ChampionshipsGame::LevelCampId() const {
    return (DRChampionShipLevel != nullptr ? DRChampionShipLevel->Id() : m_ChampLevelId) + LevelCampIdOffset;
}

}  // namespace arena
