/*
 * Builds the sound device for windowed play over the given asset folder and hands its ownership to
 * the caller.
 */
#include "app/window/WindowSoundDevice.h"

#include "platform/assets/AssetRoot.h"
#include "platform/audio/SdlMixerSoundDevice.h"

namespace arena {

std::unique_ptr<platform::ISoundDevice> CreateWindowSoundDevice(const std::string& assetsDir) {
    return std::make_unique<platform::SdlMixerSoundDevice>(platform::AssetRoot(assetsDir));
}

}  // namespace arena
