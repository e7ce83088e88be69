#include "app/launcher/GameSoundSetup.h"

#include "ads/AdComponent.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"

namespace arena {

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

}  // namespace arena
