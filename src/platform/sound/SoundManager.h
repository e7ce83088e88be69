#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/ISoundDevice.h"

namespace platform {

// A named group of voices sharing mute and volume ("Music", "Sound", "UISound").
struct SoundGroup {
    std::string Name;
    bool Mute = false;
    float Volume = 1.0f;  // [Limit: 0..1]
    int AgentCount = 8;   // voices that may play at once; the lowest priority voice gives way
};

// Every play request, kept so headless runs and tests can see what the game asked for.
struct SoundRequest {
    int SerialId;
    std::string AssetName;
    std::string GroupName;
    PlaySoundParams Params;
    bool Played;  // false when the group does not exist, is full of higher priorities, or the device refused
};

class SoundManager {
public:
    explicit SoundManager(std::unique_ptr<ISoundDevice> device = nullptr);

    SoundGroup& AddSoundGroup(const std::string& name, int agentCount = 8);
    SoundGroup* GetSoundGroup(const std::string& name);
    void SetGroupMute(const std::string& name, bool mute);
    void SetGroupVolume(const std::string& name, float volume);

    // Returns the serial id of the request (positive, increasing), also when nothing could be played.
    int PlaySound(const std::string& assetName, const std::string& groupName, const PlaySoundParams& params = {});
    bool StopSound(int serialId);
    void StopAllSounds();
    bool IsPlaying(int serialId) const;

    // The latest requests, oldest first: at least the last `KeptRequests`. A long run plays sounds for hours, so
    // older ones are let go.
    const std::vector<SoundRequest>& Requests() const { return m_Requests; }
    void ClearRequests() { m_Requests.clear(); }

    static constexpr std::size_t KeptRequests = 512;

private:
    void Keep(SoundRequest request);

    struct Voice {
        int SerialId;
        std::string Group;
        int Priority;
        float Volume;
    };

    float EffectiveVolume(const SoundGroup& group, float volume) const;
    void RefreshGroupVolumes(const SoundGroup& group);

    std::unique_ptr<ISoundDevice> m_Device;
    std::map<std::string, SoundGroup> m_Groups;
    std::vector<Voice> m_Voices;
    std::vector<SoundRequest> m_Requests;
    int m_NextSerial = 1;
};

}  // namespace platform
