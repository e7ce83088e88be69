#pragma once

#include <memory>
#include <string>

namespace platform {
class ISoundDevice;
class SettingsStore;
class SoundManager;
}  // namespace platform

namespace arena {

// The sound groups the game plays in: "Music", "Sound" and "UISound", each muted as the player left it.
void SetUpGameSound(platform::SoundManager& sound, const platform::SettingsStore* settings);

// What is heard: SDL2_mixer playing the recipes under `assetsDir` when the game runs in a window, the null device
// (which plays nothing; the manager still records every request) when headless.
std::unique_ptr<platform::ISoundDevice> CreateGameSoundDevice(bool windowed, const std::string& assetsDir);

// The background melody, looping in the "Music" group for the whole run (its mute setting silences it).
// Returns the request's serial id.
int StartBackgroundMusic(platform::SoundManager& sound);

inline constexpr const char* BackgroundMusicAsset = "Music_Background";

}  // namespace arena
