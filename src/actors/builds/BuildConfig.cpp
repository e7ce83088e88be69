#include "actors/builds/BuildConfig.h"

#include "core/IGameFlow.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/settings/ConfigStore.h"

namespace arena {

float BuildConfigFloat(std::string_view key, float fallback) {
    const platform::ConfigStore* config = GameEntry::Config;
    if (!config->HasConfig(key)) {
        return fallback;
    }
    return config->GetFloat(key);
}

const GameBase* CurrentGameMode() {
    return Game::HasInstance() ? Game::Instance().CurrentGame.get() : nullptr;
}

GameState CurrentGameState() {
    return GameEntry::GameFlow->GetState();
}

GameType CurrentGameType() {
    return GameEntry::GameFlow->GetGameType();
}

}  // namespace arena
