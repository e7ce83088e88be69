#pragma once

#include <memory>
#include <string>

namespace platform {
class ISoundDevice;
}  // namespace platform

namespace arena {

// What a window is heard through: SDL2_mixer playing the sound recipes under assetsDir. The launcher gets this as
// its sound device factory, so only the windowed shape links the audio backend.
std::unique_ptr<platform::ISoundDevice> CreateWindowSoundDevice(const std::string& assetsDir);

}  // namespace arena
