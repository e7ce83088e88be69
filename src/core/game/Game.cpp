/*
 * Drives a match through its states and hands the mode-specific work to CurrentGame. LoadGame
 * picks and loads a mode, LoadPlayer puts its players in, StartGame opens play, and FinishGame
 * passes the result to the mode. ShutdownGame waits for the mask and then lets the mode tear
 * itself down, which in LevelGame calls LoadHome and so loads the next game. State gates these
 * steps, while the load counter and the failure text decide whether players may enter.
 */
#include "core/game/Game.h"

#include "ads/AdComponent.h"
#include "analytics/ABTestHelper.h"
#include "analytics/AnalysisEvent.h"
#include "core/GameSetting.h"
#include "core/IDebugKeys.h"
#include "core/IUIMask.h"
#include "core/camera/Camerafollow.h"
#include "core/game/ChampionshipsGame.h"
#include "core/game/GameForms.h"
#include "core/game/GameSound.h"
#include "core/game/GuideGame.h"
#include "core/game/LevelGame.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelReader.h"
#include "core/level/TransformDataManager.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "user/UserComponent.h"

namespace arena {

// The banner delay is owned by this object and must not outlive it. GameFlow is cleared only if it
// still points here, so another controller's registration survives.
Game::~Game() {
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
    if (GameEntry::GameFlow == this) {
        GameEntry::GameFlow = nullptr;
    }
}

void Game::Init() {
    State = GameState::Init;
    // With the flag set the banner comes after this delay; without it FinishGame shows the banner
    // instead.
    GameEntry::Scheduler->Delay(this, BannerDelay, [] {
        if (ABTestHelper::Instance().ABTest_GameBanner()) {
            Game::Instance().ShowBottomBanner();
        }
    });
}

void Game::ShowBottomBanner() {
    GameEntry::AD->ShowBanner(ADBannerPlace::Bottom, {}, "Game");
}

void Game::LoadHome(bool showMask) {
    State = GameState::HomeLoad;
    UserComponent* user = GameEntry::User;
    // At UI level 2 or below, or with a championship pending, no home form opens; the scene
    // handlers can then put the players in themselves.
    if (user->GetUILevelId() > 2 && !user->Data().LastGameIsTournament) {
        GameForms::OpenUIForm(UIFormId::HomeForm);
    }
    LoadGame();
    if (showMask) {
        GameEntry::UIMask->MaskFadeOut(nullptr, true);
    }
}

void Game::LoadGame() {
    State = GameState::Loading;
    // A new load number lets LoadPlayer accept one call again, and the cleared failure text lifts
    // the block left by a failed load.
    ++m_LoadCount;
    m_LoadFailure.clear();
    UserComponent* user = GameEntry::User;
    std::unique_ptr<GameBase> next;
    // The championship flag is tested first, so it wins even over an unfinished guide. The guide
    // needs both IsLevelGuide and UI level 0.
    if (user->Data().LastGameIsTournament) {
        GameType = ::arena::GameType::Championships;
        user->CompleteLevelGuide();
        next = std::make_unique<ChampionshipsGame>();
    } else if (user->IsLevelGuide() && user->GetUILevelId() == 0) {
        GuideStep = ::arena::GuideStep::None;
        GameType = ::arena::GameType::Guide;
        next = std::make_unique<GuideGame>();
    } else {
        GameType = ::arena::GameType::Level;
        user->CompleteLevelGuide();
        next = std::make_unique<LevelGame>();
    }
    // The old mode may be the caller (its OnShutdown loads the next game): it stays alive until the next frame,
    // but nothing it scheduled may run any more.
    if (CurrentGame != nullptr) {
        CurrentGame->StopAllRoutines();
    }
    m_RetiredGame = std::move(CurrentGame);
    // Installed before OnLoad because a load can report back before it returns, and LoadPlayer and
    // FailLoad both work on CurrentGame.
    CurrentGame = std::move(next);
    CurrentGame->OnLoad();
}

void Game::LoadPlayer() {
    if (CurrentGame == nullptr) {
        platform::Log::Error("Players cannot be put in: no game is loaded.");
        return;
    }
    if (!m_LoadFailure.empty()) {
        platform::Log::Error("Players cannot be put in: the match did not load ({0}).", m_LoadFailure);
        return;
    }
    // A second press (a double tap on the battle button) would put every player in twice.
    if (m_PlayersLoadedFor == m_LoadCount) {
        platform::Log::Warning("Players are already in this match; the second call was ignored.");
        return;
    }
    // With load number 3, the first call stores 3 and a second one finds 3 == 3 and is refused;
    // the next LoadGame makes the number 4.
    m_PlayersLoadedFor = m_LoadCount;
    if (GameForms::HasUIForm(UIFormId::HomeForm)) {
        GameForms::CloseUIForm(UIFormId::HomeForm);
    }
    if (Camerafollow* rig = LevelReader::Instance().CameraFollower) {
        rig->SetTarget(TransformDataManager::Instance().GameStartNode);
        rig->SetViewPort(ViewPort::HomeView);
    }
    // Opened before ShowPlayer, which can fail at once: FailLoad then has this form to close.
    GameForms::OpenUIForm(UIFormId::LoadForm);
    CurrentGame->ShowPlayer();
    MatchManagers::Instance().ProduceFoodsStart();
}

void Game::FailLoad(const std::string& reason) {
    // Must not be empty, since LoadPlayer recognises a failed load by this text.
    m_LoadFailure = reason.empty() ? std::string("unknown reason") : reason;
    // The log line adds its own full stop, so "no scene.." becomes "no scene". The size test keeps
    // one character, so a text of dots alone does not end up empty.
    while (m_LoadFailure.size() > 1 && m_LoadFailure.back() == '.') {
        m_LoadFailure.pop_back();
    }
    platform::Log::Error("The match cannot load: {0}. Back to the home.", m_LoadFailure);
    // Pending player shows and a pending StartGame belong to the mode and would otherwise still
    // run over the home.
    if (CurrentGame != nullptr) {
        CurrentGame->StopAllRoutines();
    }
    State = GameState::HomeLoad;
    // Both the start-up splash and the mask wait for a level that is not coming.
    GameEntry::UIMask->HideMask();
    if (GameForms::HasUIForm(UIFormId::LoadForm)) {
        GameForms::CloseUIForm(UIFormId::LoadForm);
    }
    if (!GameForms::HasUIForm(UIFormId::HomeForm)) {
        GameForms::OpenUIForm(UIFormId::HomeForm);
    }
    // Raised last, so listeners find the state and the forms already switched to the home.
    LoadFailed.Invoke(m_LoadFailure);
}

void Game::StartGame() {
    // Ignores a start that comes twice or after FailLoad, since both leave a state other than
    // Loaded.
    if (State != GameState::Loaded || CurrentGame == nullptr) {
        return;
    }
    GameEntry::UIMask->HideMask();
    State = GameState::Start;
    CurrentGame->OnStart();
    GameForms::OpenUIForm(UIFormId::GameForm);
    NotifyGameStarted(LevelNumberText(), GameType == ::arena::GameType::Championships);
}

void Game::FinishGame(GameFinish finish) {
    // Kept because the next LoadGame overwrites GameType.
    OldGameType = GameType;
    // Sent before the mode's OnFinish, which may change the user record that the progression name
    // is read from.
    NotifyGameFinished(finish == GameFinish::Success, LevelNumberText(), GameType == ::arena::GameType::Championships,
                       0.0f);
    // A tie counts as a failed game here.
    FailGame = finish != GameFinish::Success;
    State = GameState::Finish;
    GameFinished.Invoke(finish);
    if (CurrentGame != nullptr) {
        CurrentGame->OnFinish(finish);
    }
    ABTestHelper::Instance().CachedABTestData();
    if (!ABTestHelper::Instance().ABTest_GameBanner()) {
        ShowBottomBanner();
    }
}

void Game::ShutdownGame() {
    GameEntry::UIMask->MaskFadeIn([] {
        // The callback runs when the mask has closed, and the controller may be gone by then.
        if (Game::HasInstance()) {
            Game::Instance().FinishShutdown();
        }
    });
}

void Game::FinishShutdown() {
    State = GameState::Shutdown;
    ShuttingDown.Invoke();
    if (CurrentGame != nullptr) {
        // For level modes this runs LoadHome inside the call, so on return CurrentGame is already
        // the next mode and the old one sits in m_RetiredGame.
        CurrentGame->OnShutdown(true);
    }
    GameEntry::Base->ResetNormalGameSpeed();
    GameSound::PlaySound(ShutdownSoundId);
    GameEntry::UIMask->HideMask();
}

void Game::Update(float elapseSeconds) {
    // The mode replaced last frame has finished its shutdown by now.
    m_RetiredGame.reset();
    // Compares enum order, so reordering GameState changes which states get updates.
    if (State >= GameState::Loading && CurrentGame != nullptr) {
        CurrentGame->OnUpdate(elapseSeconds, elapseSeconds);
    }
    UpdateDebugKeys();
}

void Game::UpdateDebugKeys() {
    if (!GameSetting::Instance().IsDebug()) {
        return;
    }
    if (GameEntry::DebugKeys->GetKeyDown('C')) {
        // The flag must be set before the shutdown, because the LoadGame that follows reads it to
        // choose the championship.
        GameEntry::User->SetLastGameIsTournament(true);
        ShutdownGame();
    }
}

std::string Game::LevelNumberText() const {
    return platform::Format("{0}", GameEntry::User->GetUILevelId());
}

// Level number "7" gives "Level7". A championship ignores that argument and uses the join count,
// so a count of 3 gives "ChampionshipsLevel3".
std::string Game::ProgressionName(const std::string& levelNumber, bool champLevel) const {
    if (champLevel) {
        return platform::Format("ChampionshipsLevel{0}", GameEntry::User->GetJoinCampCount());
    }
    return platform::Format("Level{0}", levelNumber);
}

void Game::NotifyGameStarted(const std::string& levelNumber, bool champLevel) {
    GameEntry::Event->Fire(this,
                           AnalysisEvent::Create(AnalysisEnum::GameStart, ProgressionName(levelNumber, champLevel)));
}

void Game::NotifyGameFinished(bool isSuccess, const std::string& levelNumber, bool champLevel, float) {
    GameEntry::Event->Fire(this, AnalysisEvent::Create(isSuccess ? AnalysisEnum::GameSuccess : AnalysisEnum::GameFail,
                                                       ProgressionName(levelNumber, champLevel)));
}

}  // namespace arena
