#include "actors/builds/BuildConfig.h"

#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/settings/ConfigStore.h"

namespace arena {

float BuildConfigFloat(std::string_view key, float fallback) {
    const platform::ConfigStore* config = GameEntry::Config;
    if (config == nullptr || !config->HasConfig(key)) {
        return fallback;
    }
    return config->GetFloat(key);
}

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
