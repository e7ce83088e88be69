/*
 * Plays named sounds in groups that each hold a limited number of voices, and passes the actual
 * output to a sound device. A play request gets a serial id, drops voices the device reports as
 * finished, then takes a free slot or displaces a voice of equal or lower priority in its group.
 * Volume and mute changes on a group are pushed to the voices already tracked. Groups must be
 * added before sounds are played in them; otherwise the request is only recorded.
 */
#include "platform/sound/SoundManager.h"

#include <algorithm>
#include <cstddef>

#include "platform/base/Log.h"

namespace platform {

// A null device is replaced by the silent one, so the other methods use m_Device without checking
// it.
SoundManager::SoundManager(std::unique_ptr<ISoundDevice> device)
    : m_Device(device ? std::move(device) : std::make_unique<NullSoundDevice>()) {}

SoundGroup& SoundManager::AddSoundGroup(const std::string& name, int agentCount) {
    // Adding a name again reuses its entry: the voice count is replaced, while Mute and Volume
    // stay as they were.
    SoundGroup& group = m_Groups[name];
    group.Name = name;
    group.AgentCount = std::max(1, agentCount);
    m_Device->AddGroup(name, group.AgentCount);
    return group;
}

SoundGroup* SoundManager::GetSoundGroup(const std::string& name) {
    auto it = m_Groups.find(name);
    return it == m_Groups.end() ? nullptr : &it->second;
}

float SoundManager::EffectiveVolume(const SoundGroup& group, float volume) const {
    return group.Mute ? 0.0f : std::clamp(group.Volume * volume, 0.0f, 1.0f);
}

void SoundManager::RefreshGroupVolumes(const SoundGroup& group) {
    for (const Voice& v : m_Voices) {
        if (v.Group == group.Name) {
            m_Device->SetVolume(v.SerialId, EffectiveVolume(group, v.Volume));
        }
    }
}

void SoundManager::SetGroupMute(const std::string& name, bool mute) {
    if (SoundGroup* group = GetSoundGroup(name)) {
        group->Mute = mute;
        RefreshGroupVolumes(*group);
    }
}

void SoundManager::SetGroupVolume(const std::string& name, float volume) {
    if (SoundGroup* group = GetSoundGroup(name)) {
        group->Volume = std::clamp(volume, 0.0f, 1.0f);
        RefreshGroupVolumes(*group);
    }
}

int SoundManager::PlaySound(const std::string& assetName, const std::string& groupName, const PlaySoundParams& params) {
    int serial = m_NextSerial++;
    SoundRequest request{serial, assetName, groupName, params, false};
    SoundGroup* group = GetSoundGroup(groupName);
    if (group == nullptr) {
        Log::Warning("Sound group '{0}' is not exist.", groupName);
        Keep(std::move(request));
        return serial;
    }
    // Voices that finished on their own free their slot.
    m_Voices.erase(std::remove_if(m_Voices.begin(), m_Voices.end(),
                                  [&](const Voice& v) { return !m_Device->IsPlaying(v.SerialId); }),
                   m_Voices.end());
    int used = static_cast<int>(
        std::count_if(m_Voices.begin(), m_Voices.end(), [&](const Voice& v) { return v.Group == groupName; }));
    if (used >= group->AgentCount) {
        // Voices of this group order before all others, then by priority, so the minimum is this
        // group's lowest. Ties go to the first in the vector, which is the one started earliest.
        auto lowest = std::min_element(m_Voices.begin(), m_Voices.end(), [&](const Voice& a, const Voice& b) {
            if ((a.Group == groupName) != (b.Group == groupName)) {
                return a.Group == groupName;
            }
            return a.Priority < b.Priority;
        });
        // An equal priority still displaces the old voice; only a strictly higher one refuses the
        // request. The first two checks matter if AgentCount was set to 0 from outside: then no
        // voice of this group need exist.
        if (lowest == m_Voices.end() || lowest->Group != groupName || lowest->Priority > params.Priority) {
            Keep(std::move(request));
            return serial;
        }
        m_Device->Stop(lowest->SerialId);
        m_Voices.erase(lowest);
    }
    request.Played =
        m_Device->Play(serial, assetName, groupName, EffectiveVolume(*group, params.VolumeInSoundGroup), params.Loop);
    if (request.Played) {
        m_Voices.push_back(Voice{serial, groupName, params.Priority, params.VolumeInSoundGroup});
    }
    Keep(std::move(request));
    return serial;
}

void SoundManager::Keep(SoundRequest request) {
    // Dropped in halves, so keeping a request stays constant time on average.
    if (m_Requests.size() >= 2 * KeptRequests) {
        // At 1024 kept requests the oldest 512 go, and the new one makes 513.
        m_Requests.erase(m_Requests.begin(), m_Requests.begin() + static_cast<std::ptrdiff_t>(KeptRequests));
    }
    m_Requests.push_back(std::move(request));
}

bool SoundManager::StopSound(int serialId) {
    auto it = std::find_if(m_Voices.begin(), m_Voices.end(), [&](const Voice& v) { return v.SerialId == serialId; });
    if (it == m_Voices.end()) {
        return false;
    }
    m_Device->Stop(serialId);
    m_Voices.erase(it);
    return true;
}

void SoundManager::StopAllSounds() {
    for (const Voice& v : m_Voices) {
        m_Device->Stop(v.SerialId);
    }
    m_Voices.clear();
}

bool SoundManager::IsPlaying(int serialId) const {
    return m_Device->IsPlaying(serialId);
}

}  // namespace platform
