/*
 * Keeps the game speed, with 0 meaning paused, and the speed to go back to after a pause.
 */
#include "platform/app/BaseComponent.h"

#include <cmath>

#include "platform/base/Log.h"

namespace platform {

void BaseComponent::SetGameSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::Warning("Game speed '{0}' is invalid; it must be a finite number of at least 0.", speed);
        return;
    }
    m_GameSpeed = speed;
}

void BaseComponent::PauseGame() {
    // A second pause would otherwise overwrite the remembered speed with 0.
    if (IsGamePaused()) {
        return;
    }
    m_GameSpeedBeforePause = m_GameSpeed;
    m_GameSpeed = 0.0f;
}

void BaseComponent::ResumeGame() {
    if (!IsGamePaused()) {
        return;
    }
    // Speed 2, pause, resume gives 2 again.
    m_GameSpeed = m_GameSpeedBeforePause > 0.0f ? m_GameSpeedBeforePause : 1.0f;
}

void BaseComponent::ResetNormalGameSpeed() {
    m_GameSpeed = 1.0f;
}

}  // namespace platform
