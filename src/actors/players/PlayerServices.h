#pragma once

#include <glm/vec3.hpp>

#include "types/GameTypes.h"

namespace arena {

class ABTestHelper;
class Camerafollow;
class GameBase;

// The framework and game services the players reach, each answering "nothing" while its piece is missing, so
// a player runs in a bare test world as in a full game.
class PlayerServices {
public:
    static GameState CurGameState();
    static GameType CurGameType();
    static bool IsGameStart() { return CurGameState() == GameState::Start; }
    // The running game mode, nullptr outside a match.
    static GameBase* CurrentGame();
    static void FinishGame(GameFinish finish);
    static void ReviveGame();
    static Camerafollow* Follower();
    static const ABTestHelper& AbTest();
    static void PlaySound(int soundId);
    static void Vibrate(int milliseconds);
    static void Vibrate();
    static void SetGameSpeed(float speed);
    // An effect of type id in group "Effect" at position; keepTime in seconds.
    static void ShowEffect(int id, const glm::vec3& position, float keepTime = 3.0f);
};

}  // namespace arena
