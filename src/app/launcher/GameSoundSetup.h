#pragma once

namespace platform {
class SettingsStore;
class SoundManager;
}  // namespace platform

namespace arena {

// The sound groups the game plays in: "Music", "Sound" and "UISound", each muted as the player left it.
void SetUpGameSound(platform::SoundManager& sound, const platform::SettingsStore* settings);

}  // namespace arena
