#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AssetRoot.h"
#include "platform/sound/ISoundDevice.h"
#include "platform/sound/recipe/SoundBank.h"

struct Mix_Chunk;

namespace platform {

// Plays the sound recipes through SDL2_mixer: each sound group gets channels of its own (as many as its voices),
// a looping sound repeats until stopped. When no audio device can be opened it says so once and stays silent,
// behaving like the headless device, so the game never notices.
class SdlMixerSoundDevice : public ISoundDevice {
public:
    explicit SdlMixerSoundDevice(AssetRoot root);
    ~SdlMixerSoundDevice() override;
    SdlMixerSoundDevice(const SdlMixerSoundDevice&) = delete;
    SdlMixerSoundDevice& operator=(const SdlMixerSoundDevice&) = delete;

    // True when sounds are heard (an audio device is open).
    bool IsOpen() const { return m_Open; }

    void AddGroup(const std::string& groupName, int voices) override;
    bool Play(int serialId, const std::string& assetName, const std::string& groupName, float volume,
              bool loop) override;
    void Stop(int serialId) override;
    void SetVolume(int serialId, float volume) override;
    bool IsPlaying(int serialId) const override;

    // The mixer channel a sound plays on (-1 when it plays on none) and that channel's volume. [Limit: 0..1]
    int ChannelOf(int serialId) const;
    float ChannelVolume(int channel) const;
    // The channels that belong to a group, first and last (-1, -1 for an unknown group).
    std::pair<int, int> GroupChannels(const std::string& groupName) const;

private:
    struct Chunk {
        std::vector<unsigned char> Bytes;
        Mix_Chunk* Sound = nullptr;
    };
    struct Group {
        int Tag = 0;
        int First = 0;
        int Count = 0;
    };

    Mix_Chunk* ChunkFor(const std::string& assetName);
    bool ConvertToDevice(const PcmBuffer& pcm, std::vector<unsigned char>& bytes, std::string& error) const;
    int PickChannel(const Group& group);

    SoundBank m_Bank;
    bool m_Open = false;
    int m_DeviceRate = 0;
    unsigned short m_DeviceFormat = 0;
    int m_DeviceChannels = 0;
    NullSoundDevice m_Silent;
    std::map<std::string, Group> m_Groups;
    std::map<std::string, std::unique_ptr<Chunk>> m_Chunks;
    std::set<std::string> m_Failed;
    std::vector<int> m_ChannelOwner;  // serial id per channel, 0 when free
    std::map<int, int> m_SerialChannel;
};

}  // namespace platform
