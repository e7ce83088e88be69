#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/AssetRoot.h"
#include "platform/sound/recipe/PcmBuffer.h"
#include "platform/sound/recipe/SoundRecipe.h"

namespace platform {

// The game's sounds by asset name, read from "Sounds/<AssetName>.json" under the asset root and rendered on first
// use. A recipe that fails is remembered too, so it is read and reported only once.
class SoundBank {
public:
    static constexpr const char* Folder = "Sounds";

    explicit SoundBank(AssetRoot root, int sampleRate = PcmBuffer::DefaultSampleRate);

    // The rendered sound, or nullptr with the problems (one per line) in `error`.
    const PcmBuffer* Get(const std::string& assetName, std::string* error = nullptr);

    // Reads and parses one recipe of `root`; false with every problem in `error`, one per line.
    static bool LoadRecipe(const AssetRoot& root, const std::string& assetName, SoundRecipe& recipe,
                           std::string& error);

private:
    struct Entry {
        std::unique_ptr<PcmBuffer> Pcm;
        std::string Error;
    };

    AssetRoot m_Root;
    int m_SampleRate;
    std::map<std::string, Entry> m_Sounds;
};

}  // namespace platform
