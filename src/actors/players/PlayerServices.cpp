/*
 * Forwards the players' requests to the game flow, the match, the camera, sound, vibration and
 * effects. Apart from AbTest and PlaySound, each call first tests that its service exists and
 * otherwise does nothing or returns None or nullptr. Callers therefore need no checks of their own
 * except on the returned pointers.
 */
#include "actors/players/PlayerServices.h"

#include <limits>
#include <memory>

#include "ads/NativeComponent.h"
#include "analytics/ABTestHelper.h"
#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/game/GameSound.h"
#include "core/level/LevelReader.h"
#include "entity/EffectData.h"
#include "entity/EntityExtension.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/app/BaseComponent.h"
#include "platform/base/Log.h"

namespace arena {

GameState PlayerServices::CurGameState() {
    return GameEntry::GameFlow != nullptr ? GameEntry::GameFlow->GetState() : GameState::None;
}

GameType PlayerServices::CurGameType() {
    return GameEntry::GameFlow != nullptr ? GameEntry::GameFlow->GetGameType() : GameType::None;
}

GameBase* PlayerServices::CurrentGame() {
    // HasInstance is asked first, so Instance is not called before a Game exists; even with a
    // Game, CurrentGame may itself be null.
    return Game::HasInstance() ? Game::Instance().CurrentGame.get() : nullptr;
}

void PlayerServices::FinishGame(GameFinish finish) {
    if (GameEntry::GameFlow != nullptr) {
        GameEntry::GameFlow->FinishGame(finish);
    }
}

void PlayerServices::ReviveGame() {
    if (Game::HasInstance()) {
        Game::Instance().ReviveGame();
    }
}

Camerafollow* PlayerServices::Follower() {
    // The follower can be null even with a level reader, so callers test the result.
    return LevelReader::HasInstance() ? LevelReader::Instance().CameraFollower : nullptr;
}

const ABTestHelper& PlayerServices::AbTest() {
    return ABTestHelper::Instance();
}

void PlayerServices::PlaySound(int soundId) {
    GameSound::PlaySound(soundId);
}

void PlayerServices::Vibrate(int milliseconds) {
    if (GameEntry::Native != nullptr) {
        GameEntry::Native->NomalVibarte(milliseconds);
    }
}

void PlayerServices::Vibrate() {
    if (GameEntry::Native != nullptr) {
        GameEntry::Native->NomalVibarte();
    }
}

void PlayerServices::SetGameSpeed(float speed) {
    if (GameEntry::Base != nullptr) {
        GameEntry::Base->SetGameSpeed(speed);
    }
}

void PlayerServices::ShowEffect(int id, const glm::vec3& position, float keepTime) {
    // Tested before the data is built, so no serial id is used up when nothing can be shown.
    if (GameEntry::Entity == nullptr) {
        return;
    }
    auto data = std::make_shared<EffectData>(EntityExtension::GenerateSerialId(), id);
    data->SetPosition(position);
    data->KeepTime = keepTime;
    EntityExtension::ShowEffect(*GameEntry::Entity, std::move(data));
}

}  // namespace arena
