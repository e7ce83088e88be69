/*
 * Carries the stored sound choices to the sound manager's groups. Mutes come from the user
 * record's switch and one stored key per group, volumes from two numeric settings. The volume
 * setters write the setting first and then let ApplyVolumes read it back, so startup and live
 * changes share the same checks.
 */
#include "ads/SoundSwitches.h"

#include <algorithm>
#include <cmath>

#include "ads/AdComponent.h"
#include "entry/GameEntry.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Paired by index with kGroups in both mute loops: reordering one array alone would mute the wrong
// group.
constexpr const char* kMuteKeys[] = {AdComponent::MusicMutedKey, AdComponent::SoundMutedKey,
                                     AdComponent::UISoundMutedKey};
constexpr const char* kGroups[] = {"Music", "Sound", "UISound"};

}  // namespace

float SoundSwitches::StoredVolume(const char* key) {
    const auto stored = GameEntry::Setting->GetJson(key);
    if (!stored || !stored->is_number()) {
        return DefaultVolume;
    }
    const float volume = stored->get<float>();
    // A stored 1.7 reads as 1 and -0.2 as 0. Non-finite values are sorted out first, because clamp
    // cannot be relied on to bring a NaN into range.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : DefaultVolume;
}

float SoundSwitches::MusicVolume() {
    return StoredVolume(MusicVolumeKey);
}

float SoundSwitches::SoundVolume() {
    return StoredVolume(SoundVolumeKey);
}

void SoundSwitches::ApplyVolumes() {
    platform::SoundManager& sound = *GameEntry::Sound;
    sound.SetGroupVolume("Music", MusicVolume());
    sound.SetGroupVolume("Sound", SoundVolume());
    sound.SetGroupVolume("UISound", SoundVolume());
}

void SoundSwitches::ApplySaved() {
    platform::SettingsStore& settings = *GameEntry::Setting;
    // A record whose switch is off mutes every group even where the keys were never written (an older record).
    const bool soundOn = GameEntry::User->GetSoundSetting();
    for (std::size_t i = 0; i < std::size(kGroups); ++i) {
        // With the switch on, each group follows its own key: a stored true for Music mutes Music
        // and leaves the others heard. With it off, the keys are set to true as well, so whatever
        // later reads them finds the same mute.
        const bool muted = !soundOn || settings.GetBool(kMuteKeys[i], false);
        if (!soundOn) {
            settings.SetBool(kMuteKeys[i], true);
        }
        GameEntry::Sound->SetGroupMute(kGroups[i], muted);
    }
    ApplyVolumes();
}

void SoundSwitches::ApplySoundSwitch() {
    platform::SettingsStore& settings = *GameEntry::Setting;
    const bool muted = !GameEntry::User->GetSoundSetting();
    for (std::size_t i = 0; i < std::size(kGroups); ++i) {
        // Overwrites all three keys, so turning the switch on also lifts a mute stored for a
        // single group.
        settings.SetBool(kMuteKeys[i], muted);
        GameEntry::Sound->SetGroupMute(kGroups[i], muted);
    }
    settings.Save();
}

void SoundSwitches::SetMusicVolume(float volume, bool save) {
    // Must be stored before ApplyVolumes, which takes its values from the settings and not from
    // the argument.
    GameEntry::Setting->SetJson(MusicVolumeKey, std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f);
    ApplyVolumes();
    if (save) {
        Save();
    }
}

void SoundSwitches::SetSoundVolume(float volume, bool save) {
    GameEntry::Setting->SetJson(SoundVolumeKey, std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f);
    ApplyVolumes();
    if (save) {
        Save();
    }
}

void SoundSwitches::Save() {
    GameEntry::Setting->Save();
}

}  // namespace arena
