#include "actors/players/PlayerServices.h"

#include <limits>
#include <memory>

#include "ads/NativeComponent.h"
#include "analytics/ABTestHelper.h"
#include "core/IGameFlow.h"
#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/game/GameSound.h"
#include "core/level/LevelReader.h"
#include "entity/EffectData.h"
#include "entity/EntityExtension.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/base/Log.h"
#include "platform/settings/ConfigStore.h"

namespace arena {

GameState PlayerServices::CurGameState() {
    return GameEntry::GameFlow->GetState();
}

GameType PlayerServices::CurGameType() {
    return GameEntry::GameFlow->GetGameType();
}

GameBase* PlayerServices::CurrentGame() {
    return Game::HasInstance() ? Game::Instance().CurrentGame.get() : nullptr;
}

void PlayerServices::FinishGame(GameFinish finish) {
    GameEntry::GameFlow->FinishGame(finish);
}

void PlayerServices::ReviveGame() {
    if (Game::HasInstance()) {
        Game::Instance().ReviveGame();
    }
}

Camerafollow* PlayerServices::Follower() {
    return LevelReader::HasInstance() ? LevelReader::Instance().CameraFollower : nullptr;
}

const ABTestHelper& PlayerServices::AbTest() {
    return ABTestHelper::Instance();
}

void PlayerServices::PlaySound(int soundId) {
    GameSound::PlaySound(soundId);
}

void PlayerServices::Vibrate(int milliseconds) {
    GameEntry::Native->NomalVibarte(milliseconds);
}

void PlayerServices::Vibrate() {
    GameEntry::Native->NomalVibarte();
}

void PlayerServices::SetGameSpeed(float speed) {
    GameEntry::Base->SetGameSpeed(speed);
}

void PlayerServices::ShowEffect(int id, const glm::vec3& position, float keepTime) {
    auto data = std::make_shared<EffectData>(EntityExtension::GenerateSerialId(), id);
    data->SetPosition(position);
    data->KeepTime = keepTime;
    EntityExtension::ShowEffect(*GameEntry::Entity, std::move(data));
}

float PlayerServices::ConfigFloat(const char* key, float fallback) {
    if (!GameEntry::Config->HasConfig(key)) {
        platform::Log::Warning("Config '{0}' is missing; using {1}.", key, fallback);
        return fallback;
    }
    try {
        return GameEntry::Config->GetFloat(key);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
        return fallback;
    }
}

int PlayerServices::ConfigInt(const char* key, int fallback) {
    if (!GameEntry::Config->HasConfig(key)) {
        platform::Log::Warning("Config '{0}' is missing; using {1}.", key, fallback);
        return fallback;
    }
    try {
        return GameEntry::Config->GetInt(key);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
        return fallback;
    }
}

}  // namespace arena
