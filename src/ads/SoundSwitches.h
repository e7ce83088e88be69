#pragma once

namespace arena {

// The player's sound choices as the sound manager hears them: the settings panel's sound switch mutes the three
// groups ("Music", "Sound", "UISound") through their stored mute keys, so an ad that ends restores the same
// choice; the music volume and the effects volume (both groups of effects) are kept beside them.
class SoundSwitches {
public:
    static constexpr const char* MusicVolumeKey = "Setting.MusicVolume";
    static constexpr const char* SoundVolumeKey = "Setting.SoundVolume";
    static constexpr float DefaultVolume = 1.0f;

    // At start, once the user record is loaded: what was saved, onto the sound manager.
    static void ApplySaved();
    // The user record's sound switch has changed: store it in the mute keys and apply it at once.
    static void ApplySoundSwitch();

    // [Limit: 0..1]; a stored value out of range or of another type reads as the nearest sound one.
    static float MusicVolume();
    static float SoundVolume();
    // Heard at once; stored in memory, and written to the settings file when `save`.
    static void SetMusicVolume(float volume, bool save);
    static void SetSoundVolume(float volume, bool save);
    // Writes the settings file (after a drag of a volume that was not saved on every step).
    static void Save();

private:
    static float StoredVolume(const char* key);
    static void ApplyVolumes();
};

}  // namespace arena
