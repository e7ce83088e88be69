#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdComponent.h"
#include "ads/DesktopNativeDevice.h"
#include "ads/NativeComponent.h"
#include "ads/SoundSwitches.h"
#include "app/launcher/GameServices.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/TestWorld.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

using Stored = std::map<std::string, nlohmann::json>;

const char* const kGroups[] = {"Music", "Sound", "UISound"};

// What a restart finds in the data folder: everything the settings panel may have written.
Stored SavedSettings(const TestWorld& world) {
    platform::SettingsStore store(world.DataDir());
    store.Load();
    Stored saved;
    for (const char* key :
         {UserComponent::SettingKey, AdComponent::MusicMutedKey, AdComponent::SoundMutedKey,
          AdComponent::UISoundMutedKey, SoundSwitches::MusicVolumeKey, SoundSwitches::SoundVolumeKey}) {
        if (const auto value = store.GetJson(key)) {
            saved[key] = *value;
        }
    }
    return saved;
}

bool StartAtHome(TestWorld& world, const Stored& stored) {
    WorldSetup setup;
    if (stored.empty()) {
        setup.User = TestWorld::UserAtLevel(10);
    } else {
        setup.Settings = [stored](platform::SettingsStore& store) {
            for (const auto& [key, value] : stored) {
                store.SetJson(key, value);
            }
        };
    }
    if (!world.Start(setup) || !world.WaitForState(GameState::Loaded)) {
        return false;
    }
    return world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens");
}

bool OpenPanel(TestWorld& world) {
    return world.PressButton("SettingBtn") && world.FindUI("Bg") != nullptr;
}

bool Muted(const char* group) {
    return GameEntry::Sound->GetSoundGroup(group)->Mute;
}

std::size_t Vibrations(TestWorld& world) {
    return world.Game().Services().NativeDevice()->Recorded().Requests.size();
}

// The sound switch silences every group at once and the vibration switch stops vibrations; both are written
// down, so a restart starts muted and still, and the icons say so.
TEST(SettingPanelTest, TheSwitchesActAtOnceAndSurviveARestart) {
    Stored saved;
    {
        TestWorld world;
        ASSERT_TRUE(StartAtHome(world, {}));
        for (const char* group : kGroups) {
            EXPECT_FALSE(Muted(group)) << group;
        }
        GameEntry::Native->NomalVibarte();
        ASSERT_EQ(Vibrations(world), 1u);

        ASSERT_TRUE(OpenPanel(world));
        ASSERT_TRUE(world.PressButton("Sound"));
        ASSERT_TRUE(world.PressButton("Vibrate"));
        for (const char* group : kGroups) {
            EXPECT_TRUE(Muted(group)) << group;
        }
        GameEntry::Native->NomalVibarte();
        GameEntry::Native->NomalVibarte(30);
        EXPECT_EQ(Vibrations(world), 1u);
        // An ad that ends gives back the player's choice, not the sound.
        GameEntry::AD->MuteSound(true);
        GameEntry::AD->MuteSound(false);
        EXPECT_TRUE(Muted("Music"));
        saved = SavedSettings(world);
    }
    {
        TestWorld world;
        ASSERT_TRUE(StartAtHome(world, saved));
        EXPECT_FALSE(GameEntry::User->GetSoundSetting());
        EXPECT_FALSE(GameEntry::User->GetVibrateSetting());
        for (const char* group : kGroups) {
            EXPECT_TRUE(Muted(group)) << group;
        }
        GameEntry::Native->NomalVibarte();
        EXPECT_EQ(Vibrations(world), 0u);
        ASSERT_TRUE(OpenPanel(world));
        platform::Transform* icon = world.FindUI("Sound")->GetTransform().Find("Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetGameObject().GetComponent<platform::Image>()->SpriteName(), "Normal/Setting/Sound2");

        // And back on: heard again at once, vibrating again.
        ASSERT_TRUE(world.PressButton("Sound"));
        ASSERT_TRUE(world.PressButton("Vibrate"));
        for (const char* group : kGroups) {
            EXPECT_FALSE(Muted(group)) << group;
        }
        GameEntry::Native->NomalVibarte();
        EXPECT_EQ(Vibrations(world), 1u);
    }
}

// A record whose sound switch is off mutes the sound at start even where the groups' own keys were never written.
TEST(SettingPanelTest, ARecordWithTheSoundOffStartsMuted) {
    TestWorld world;
    UserSetting user = TestWorld::UserAtLevel(10);
    user.OpenSound = false;
    WorldSetup setup;
    setup.User = user;
    ASSERT_TRUE(world.Start(setup));
    for (const char* group : kGroups) {
        EXPECT_TRUE(Muted(group)) << group;
    }
}

// Pressing half way along a volume slider sets it to a half: the music alone for the music volume, both groups
// of effects for the effects volume; written once the drag rests, and heard so after a restart.
TEST(SettingPanelTest, TheVolumesAreHeardAtOnceSavedAndAppliedAtStart) {
    Stored saved;
    {
        TestWorld world;
        ASSERT_TRUE(StartAtHome(world, {}));
        ASSERT_TRUE(OpenPanel(world));
        EXPECT_FLOAT_EQ(world.FindUI("MusicVolume")->GetComponent<platform::Slider>()->Value(), 1.0f);
        ASSERT_TRUE(world.PressButton("MusicVolume"));
        EXPECT_NEAR(GameEntry::Sound->GetSoundGroup("Music")->Volume, 0.5f, 0.01f);
        EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup("Sound")->Volume, 1.0f);
        ASSERT_TRUE(world.PressButton("SoundVolume"));
        EXPECT_NEAR(GameEntry::Sound->GetSoundGroup("Sound")->Volume, 0.5f, 0.01f);
        EXPECT_NEAR(GameEntry::Sound->GetSoundGroup("UISound")->Volume, 0.5f, 0.01f);
        EXPECT_EQ(SavedSettings(world).count(SoundSwitches::MusicVolumeKey), 0u) << "saved on every step";
        world.Run(1.0);
        saved = SavedSettings(world);
        ASSERT_EQ(saved.count(SoundSwitches::MusicVolumeKey), 1u);
        EXPECT_NEAR(saved[SoundSwitches::MusicVolumeKey].get<float>(), 0.5f, 0.01f);
    }
    {
        TestWorld world;
        ASSERT_TRUE(StartAtHome(world, saved));
        EXPECT_NEAR(GameEntry::Sound->GetSoundGroup("Music")->Volume, 0.5f, 0.01f);
        EXPECT_NEAR(GameEntry::Sound->GetSoundGroup("UISound")->Volume, 0.5f, 0.01f);
        ASSERT_TRUE(OpenPanel(world));
        EXPECT_NEAR(world.FindUI("MusicVolume")->GetComponent<platform::Slider>()->Value(), 0.5f, 0.01f);
        EXPECT_NEAR(world.FindUI("SoundVolume")->GetComponent<platform::Slider>()->Value(), 0.5f, 0.01f);
    }
}

// A stored volume that is out of range or not a number reads as the nearest sound value.
TEST(SettingPanelTest, AStoredVolumeOutOfRangeOrOfAnotherTypeIsHeardSafely) {
    const std::vector<std::pair<nlohmann::json, float>> cases = {
        {2.5, 1.0f}, {-1, 0.0f}, {"loud", 1.0f}, {nullptr, 1.0f}, {0.25, 0.25f}};
    for (const auto& [stored, heard] : cases) {
        SCOPED_TRACE(stored.dump());
        TestWorld world;
        WorldSetup setup;
        setup.User = TestWorld::UserAtLevel(10);
        setup.Settings = [value = stored](platform::SettingsStore& store) {
            store.SetJson(SoundSwitches::MusicVolumeKey, value);
        };
        ASSERT_TRUE(world.Start(setup));
        EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup("Music")->Volume, heard);
    }
}

}  // namespace
}  // namespace arena::testing
