#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/game/GameBase.h"
#include "entity/SingletonMono.h"
#include "entry/IGameFlow.h"
#include "platform/scene/CallbackList.h"
#include "types/GameTypes.h"

namespace arena {

// The game controller: owns the current game mode and the match state, and is the one place through which a
// match is loaded, started, revived, finished and shut down. The managers reach it as GameEntry::GameFlow.
class Game : public SingletonMono<Game>, public IGameFlow {
public:
    // Seconds after Init before the banner shows when the A/B flag GameBanner is set. [Units: s]
    static constexpr float BannerDelay = 10.0f;
    static constexpr int ShutdownSoundId = 1001;

    bool FailGame = false;
    // Replaced on every LoadGame, never cleared.
    std::unique_ptr<GameBase> CurrentGame;
    ::arena::GameType GameType = ::arena::GameType::None;
    ::arena::GameType OldGameType = ::arena::GameType::None;
    GameState State = GameState::None;
    ::arena::GuideStep GuideStep = ::arena::GuideStep::None;
    // Told of every FinishGame with its result, once the state is Finish and before the mode's result flow.
    platform::CallbackList<GameFinish> GameFinished;
    // Told when the mask has closed over a shutdown, before the mode tears the match down and the next game
    // loads: the last moment to change what the next game will be.
    platform::CallbackList<> ShuttingDown;
    // Told when the mode cannot load its match (a level scene that does not load, a player row that does not
    // exist), once the game is back at the home.
    platform::CallbackList<const std::string&> LoadFailed;

    ~Game() override;

    void Init();
    void LoadHome(bool showMask);
    void LoadGame();
    void ChangeGuideStep(::arena::GuideStep guideStep) { GuideStep = guideStep; }
    void LoadPlayer();
    // The current mode's match cannot come: logged, the loading screens go and the home shows instead.
    void FailLoad(const std::string& reason);
    // Why the last loaded game could not load its match; empty while nothing failed.
    const std::string& LoadFailure() const { return m_LoadFailure; }
    void StartGame();
    void ReviveGame() { State = GameState::Start; }
    void FinishGame(GameFinish finish) override;
    void ShutdownGame();
    void ReloadGame() { ShutdownGame(); }

    // Per frame with the scaled frame time.
    void Update(float elapseSeconds);

    GameState GetState() const override { return State; }
    ::arena::GameType GetGameType() const override { return GameType; }
    bool GetFailGame() const override { return FailGame; }

private:
    void NotifyGameStarted(const std::string& levelNumber, bool champLevel);
    void NotifyGameFinished(bool isSuccess, const std::string& levelNumber, bool champLevel, float userScore);
    std::string ProgressionName(const std::string& levelNumber, bool champLevel) const;
    std::string LevelNumberText() const;
    void ShowBottomBanner();
    void FinishShutdown();
    void UpdateDebugKeys();

    // The mode replaced by the last LoadGame: kept alive until its own OnShutdown has returned.
    std::unique_ptr<GameBase> m_RetiredGame;
    std::uint64_t m_LoadCount = 0;         // games loaded so far
    std::uint64_t m_PlayersLoadedFor = 0;  // the load whose players are in (0: none)
    std::string m_LoadFailure;
};

}  // namespace arena
