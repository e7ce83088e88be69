#include "app/launcher/GameSoundSetup.h"

#include "ads/AdComponent.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/ISoundDevice.h"
#include "platform/sound/SoundManager.h"

namespace arena {

namespace {

// Under the effects, so clicks and hits stay clear over it. [Limit: 0..1]
constexpr float kBackgroundMusicVolume = 0.6f;

}  // namespace

void SetUpGameSound(platform::SoundManager& sound, const platform::SettingsStore* settings) {
    struct Group {
        const char* Name;
        const char* MutedKey;
    };
    // The keys are the ones the ad component restores after a video, so both agree on the player's choice.
    constexpr Group kGroups[] = {{"Music", AdComponent::MusicMutedKey},
                                 {"Sound", AdComponent::SoundMutedKey},
                                 {"UISound", AdComponent::UISoundMutedKey}};
    for (const Group& group : kGroups) {
        if (sound.GetSoundGroup(group.Name) == nullptr) {
            sound.AddSoundGroup(group.Name);
        }
        sound.SetGroupMute(group.Name, settings != nullptr && settings->GetBool(group.MutedKey, false));
    }
}

std::unique_ptr<platform::ISoundDevice> CreateGameSoundDevice(const SoundDeviceFactory& factory,
                                                              const std::string& assetsDir) {
    std::unique_ptr<platform::ISoundDevice> device = factory ? factory(assetsDir) : nullptr;
    if (device == nullptr) {
        return std::make_unique<platform::NullSoundDevice>();
    }
    return device;
}

int StartBackgroundMusic(platform::SoundManager& sound) {
    platform::PlaySoundParams params;
    params.Loop = true;
    params.VolumeInSoundGroup = kBackgroundMusicVolume;
    return sound.PlaySound(BackgroundMusicAsset, "Music", params);
}

}  // namespace arena
