#pragma once

#include <set>
#include <string>

namespace platform {

struct PlaySoundParams {
    bool Loop = false;
    float VolumeInSoundGroup = 1.0f;  // [Limit: 0..1]
    float SpatialBlend = 0.0f;        // [Limit: 0..1] 0 = flat, 1 = fully positional
    float MaxDistance = 100.0f;       // [Units: m]
    int Priority = 0;
};

// What actually makes noise: SDL_mixer in the windowed shape, nothing at all headless.
class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;
    // A group the manager will play in, with the number of voices it may play at once.
    virtual void AddGroup(const std::string& /*groupName*/, int /*voices*/) {}
    // Returns false when the asset cannot be played (missing, bad recipe).
    virtual bool Play(int serialId, const std::string& assetName, const std::string& groupName, float volume,
                      bool loop) = 0;
    virtual void Stop(int serialId) = 0;
    virtual void SetVolume(int serialId, float volume) = 0;
    virtual bool IsPlaying(int serialId) const = 0;
};

// Headless: a one-shot sound is over at once; a looping one plays until it is stopped.
class NullSoundDevice : public ISoundDevice {
public:
    bool Play(int serialId, const std::string&, const std::string&, float, bool loop) override {
        if (loop) {
            m_Loops.insert(serialId);
        }
        return true;
    }
    void Stop(int serialId) override { m_Loops.erase(serialId); }
    void SetVolume(int, float) override {}
    bool IsPlaying(int serialId) const override { return m_Loops.count(serialId) != 0; }

private:
    std::set<int> m_Loops;
};

}  // namespace platform
