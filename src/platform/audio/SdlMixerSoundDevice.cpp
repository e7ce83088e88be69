/*
 * Turns recipe sounds into SDL2_mixer chunks and plays them on channels split into one block per
 * group. Play gets the chunk from ChunkFor, which converts and caches it on first use, then
 * PickChannel chooses a channel in the group's block. m_ChannelOwner maps a channel to its serial
 * id and m_SerialChannel the other way; both must change together, as Stop, SetVolume and
 * IsPlaying find a sound through them. Without an open device, Play, Stop and IsPlaying go to
 * m_Silent and the mixer is not touched.
 */
#include "platform/audio/SdlMixerSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"

namespace platform {

namespace {

constexpr int kSampleRate = PcmBuffer::DefaultSampleRate;  // [Units: Hz]
constexpr int kOutputChannels = 2;
// Small enough that a click follows the press at once, large enough not to starve on a busy frame. [Units: samples]
constexpr int kBufferSamples = 1024;
constexpr int kDefaultVoices = 8;

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64 and 0.3 gives 38. Clamping matters because
// Mix_Volume takes a negative number as a query.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerSoundDevice::SdlMixerSoundDevice(AssetRoot root) : m_Bank(std::move(root), kSampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device could be opened ({0}); the game stays silent.", SDL_GetError());
        return;
    }
    // No changes allowed: SDL converts to the hardware itself, so the format below is the one we feed.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples, nullptr, 0) != 0) {
        Log::Warning("No audio device could be opened ({0}); the game stays silent.", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // Mix_QuerySpec returns how often the device was opened, so here 0 is the failure, unlike in
    // the calls above.
    if (Mix_QuerySpec(&m_DeviceRate, &format, &m_DeviceChannels) == 0) {
        Log::Warning("No audio device could be opened ({0}); the game stays silent.", Mix_GetError());
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_DeviceFormat = format;
    m_Open = true;
    // SDL2_mixer starts with 8 channels. Dropping them keeps the mixer's channel count equal to
    // the size of m_ChannelOwner, which AddGroup relies on.
    Mix_AllocateChannels(0);
    Log::Info("Audio device open: {0} Hz, {1} channels, driver '{2}'.", m_DeviceRate, m_DeviceChannels,
              SDL_GetCurrentAudioDriver() != nullptr ? SDL_GetCurrentAudioDriver() : "?");
}

SdlMixerSoundDevice::~SdlMixerSoundDevice() {
    if (!m_Open) {
        return;
    }
    // The mixer thread reads the chunks: silence every channel before freeing them.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_Chunks) {
        Mix_FreeChunk(chunk->Sound);
    }
    // The chunks only point into Bytes, so the sample memory goes after the mixer has let go of
    // it.
    m_Chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerSoundDevice::AddGroup(const std::string& groupName, int voices) {
    if (!m_Open || m_Groups.count(groupName) != 0) {
        return;
    }
    // Blocks are appended and never removed, so channel numbers stay valid: groups of 4 and 8
    // voices get channels 0..3 with tag 1 and 4..11 with tag 2. A repeated name keeps its first
    // voice count.
    Group group;
    group.Tag = static_cast<int>(m_Groups.size()) + 1;
    group.First = static_cast<int>(m_ChannelOwner.size());
    group.Count = std::max(1, voices);
    m_ChannelOwner.resize(m_ChannelOwner.size() + static_cast<std::size_t>(group.Count), 0);
    Mix_AllocateChannels(static_cast<int>(m_ChannelOwner.size()));
    Mix_GroupChannels(group.First, group.First + group.Count - 1, group.Tag);
    m_Groups.emplace(groupName, group);
}

bool SdlMixerSoundDevice::ConvertToDevice(const PcmBuffer& pcm, std::vector<unsigned char>& bytes,
                                          std::string& error) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm.SampleRate, m_DeviceFormat, static_cast<Uint8>(m_DeviceChannels),
                          m_DeviceRate) < 0) {
        error = SDL_GetError();
        return false;
    }
    const std::size_t inBytes = pcm.Samples.size() * sizeof(std::int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input. 1000 mono samples are 2000 bytes and need 4000 as stereo at the same rate and
    // format.
    bytes.assign(inBytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)), 0);
    std::memcpy(bytes.data(), pcm.Samples.data(), inBytes);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return false;
    }
    bytes.resize(cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : inBytes);
    return true;
}

Mix_Chunk* SdlMixerSoundDevice::ChunkFor(const std::string& assetName) {
    if (auto found = m_Chunks.find(assetName); found != m_Chunks.end()) {
        return found->second->Sound;
    }
    if (m_Failed.count(assetName) != 0) {
        return nullptr;
    }
    std::string error;
    const PcmBuffer* pcm = m_Bank.Get(assetName, &error);
    auto chunk = std::make_unique<Chunk>();
    if (pcm != nullptr && ConvertToDevice(*pcm, chunk->Bytes, error)) {
        // The chunk borrows Bytes without copying, so the vector must not change from here on.
        // Moving the unique_ptr into the map leaves the buffer where it is.
        chunk->Sound = Mix_QuickLoad_RAW(chunk->Bytes.data(), static_cast<Uint32>(chunk->Bytes.size()));
        if (chunk->Sound == nullptr) {
            error = Mix_GetError();
        }
    }
    if (chunk->Sound == nullptr) {
        // Once per asset: a missing sound must not flood the log every time it is asked for.
        Log::Warning("Sound '{0}' can not be played: {1}", assetName, error);
        m_Failed.insert(assetName);
        return nullptr;
    }
    Mix_Chunk* sound = chunk->Sound;
    m_Chunks.emplace(assetName, std::move(chunk));
    return sound;
}

int SdlMixerSoundDevice::PickChannel(const Group& group) {
    int channel = Mix_GroupAvailable(group.Tag);
    if (channel < 0) {
        // The manager keeps a group within its voices; should a channel still be busy, the oldest gives way.
        channel = Mix_GroupOldest(group.Tag);
        // The last busy channel can finish between the two calls, leaving no oldest one either.
        if (channel < 0) {
            channel = group.First;
        }
        Mix_HaltChannel(channel);
    }
    return channel;
}

bool SdlMixerSoundDevice::Play(int serialId, const std::string& assetName, const std::string& groupName, float volume,
                               bool loop) {
    if (!m_Open) {
        return m_Silent.Play(serialId, assetName, groupName, volume, loop);
    }
    // Fetched before a channel is picked, so that a sound without a usable chunk does not cut off
    // another.
    Mix_Chunk* sound = ChunkFor(assetName);
    if (sound == nullptr) {
        return false;
    }
    if (m_Groups.count(groupName) == 0) {
        AddGroup(groupName, kDefaultVoices);
    }
    const Group& group = m_Groups.at(groupName);
    const int channel = PickChannel(group);
    // A sound that ends by itself leaves its entries behind; they go here, when the channel is
    // reused, or in Stop.
    if (const int previous = m_ChannelOwner[static_cast<std::size_t>(channel)]; previous != 0) {
        m_SerialChannel.erase(previous);
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) {
        Log::Warning("Sound '{0}' can not be played: {1}", assetName, Mix_GetError());
        m_ChannelOwner[static_cast<std::size_t>(channel)] = 0;
        return false;
    }
    // 0 marks a free channel, so serial ids must not be 0.
    m_ChannelOwner[static_cast<std::size_t>(channel)] = serialId;
    m_SerialChannel[serialId] = channel;
    return true;
}

// Finds the channel only when both tables agree. It still answers for a sound that has ended by
// itself, until the channel is reused, which is why IsPlaying asks the mixer too.
int SdlMixerSoundDevice::ChannelOf(int serialId) const {
    auto found = m_SerialChannel.find(serialId);
    if (found == m_SerialChannel.end() || m_ChannelOwner[static_cast<std::size_t>(found->second)] != serialId) {
        return -1;
    }
    return found->second;
}

float SdlMixerSoundDevice::ChannelVolume(int channel) const {
    if (!m_Open || channel < 0 || channel >= static_cast<int>(m_ChannelOwner.size())) {
        return 0.0f;
    }
    // -1 reads the volume without setting it. Rounding shows here: 0.3 was stored as 38 and comes
    // back as about 0.297.
    return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

std::pair<int, int> SdlMixerSoundDevice::GroupChannels(const std::string& groupName) const {
    auto found = m_Groups.find(groupName);
    if (found == m_Groups.end()) {
        return {-1, -1};
    }
    return {found->second.First, found->second.First + found->second.Count - 1};
}

void SdlMixerSoundDevice::Stop(int serialId) {
    if (!m_Open) {
        m_Silent.Stop(serialId);
        return;
    }
    // Looked up before the erase, because ChannelOf reads that entry.
    const int channel = ChannelOf(serialId);
    m_SerialChannel.erase(serialId);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        m_ChannelOwner[static_cast<std::size_t>(channel)] = 0;
    }
}

void SdlMixerSoundDevice::SetVolume(int serialId, float volume) {
    if (!m_Open) {
        return;
    }
    if (const int channel = ChannelOf(serialId); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

bool SdlMixerSoundDevice::IsPlaying(int serialId) const {
    if (!m_Open) {
        return m_Silent.IsPlaying(serialId);
    }
    const int channel = ChannelOf(serialId);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
