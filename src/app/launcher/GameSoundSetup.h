#pragma once

#include <functional>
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

// Makes the device that plays the recipes under the assets folder it is given. The windowed shape hands the
// launcher one; the launcher itself links no audio backend.
using SoundDeviceFactory = std::function<std::unique_ptr<platform::ISoundDevice>(const std::string& assetsDir)>;

// What is heard: the factory's device, or the null device (which plays nothing; the manager still records every
// request) when there is no factory, as on a headless run, or it makes none.
std::unique_ptr<platform::ISoundDevice> CreateGameSoundDevice(const SoundDeviceFactory& factory,
                                                              const std::string& assetsDir);

// The background melody, looping in the "Music" group for the whole run (its mute setting silences it).
// Returns the request's serial id.
int StartBackgroundMusic(platform::SoundManager& sound);

inline constexpr const char* BackgroundMusicAsset = "Music_Background";

}  // namespace arena
