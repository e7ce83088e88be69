/*
 * Answers which match is running, falling back to nullptr without a Game instance and to None
 * while GameEntry::GameFlow is unset.
 */
#include "actors/builds/BuildConfig.h"

#include "core/game/Game.h"
#include "entry/GameEntry.h"

namespace arena {

const GameBase* CurrentGameMode() {
    return Game::HasInstance() ? Game::Instance().CurrentGame.get() : nullptr;
}

GameState CurrentGameState() {
    return GameEntry::GameFlow != nullptr ? GameEntry::GameFlow->GetState() : GameState::None;
}

GameType CurrentGameType() {
    return GameEntry::GameFlow != nullptr ? GameEntry::GameFlow->GetGameType() : GameType::None;
}

}  // namespace arena
