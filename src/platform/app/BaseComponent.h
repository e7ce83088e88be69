#pragma once

namespace platform {

// The game speed: every frame time handed to game code is the real frame time times GameSpeed.
// Pause remembers the speed it interrupted so Resume restores a slow-motion or fast-forward setting.
class BaseComponent {
public:
    float GameSpeed() const { return m_GameSpeed; }
    // Negative or non-finite speeds are refused (the speed stays as it was): they would run time backwards.
    void SetGameSpeed(float speed);

    bool IsGamePaused() const { return m_GameSpeed <= 0.0f; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.0f; }

    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

private:
    float m_GameSpeed = 1.0f;
    float m_GameSpeedBeforePause = 1.0f;
};

}  // namespace platform
