/*
 * Checks how sound ids, groups and mixer channels fit together: which channels a group owns, how
 * volume, mute and looping act on them, and what happens when a recipe is bad or no audio device
 * opens. The fixture writes three small JSON recipes into a temporary folder, and a device opened
 * on that folder loads sounds from them by name. The first test goes through SoundManager, which
 * hands out the ids, while the others call the device directly with ids of their own. The driver
 * variable has to be set before a device is opened, so the order of SetUp, Open and setenv
 * matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/SdlMixerSoundDevice.h"
#include "platform/base/Log.h"
#include "platform/sound/SoundManager.h"

namespace {

using platform::SdlMixerSoundDevice;

// The machines that run the tests have no sound card: SDL's "dummy" driver plays into nothing, in real time,
// through the same mixer code a player's machine runs.
class SdlMixerSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument overwrites a driver already set in the environment, so the tests don't
        // depend on the shell that starts them.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The test's name is part of the folder, so tests run at the same time in separate
        // processes don't delete each other's recipes.
        m_Root = std::filesystem::temp_directory_path() /
                 ("sdl_mixer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_Root / "Sounds");
        Write("Blip", R"({"layers": [{"wave": "square", "note": "C6", "duration": 0.05}]})");
        Write("Loop", R"({"loopLength": 0.5, "layers": [{"wave": "sine", "note": "A3", "duration": 0.5}]})");
        // This layer has neither a frequency nor a note, which is what makes the recipe fail to
        // load.
        Write("Broken", R"({"layers": [{"wave": "sine", "duration": 0.1}]})");
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        // Devices are locals of the test bodies, so they are already destroyed when the folder is
        // deleted.
        std::filesystem::remove_all(m_Root);
    }
    // The temporary stream closes at the end of the statement, so the recipe is fully on disk
    // before a device can read it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_Root / "Sounds" / (name + ".json")) << text;
    }
    // Called by the tests and not by SetUp, so a test can start its log capture or change the
    // driver first.
    std::unique_ptr<SdlMixerSoundDevice> Open() {
        return std::make_unique<SdlMixerSoundDevice>(platform::AssetRoot(m_Root));
    }

    std::filesystem::path m_Root;
};

// Polls about every 5 ms. The condition is tested before the clock, so one that is already true
// succeeds even with a limit of zero, and a late wake-up still gets a last check.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

TEST_F(SdlMixerSoundDeviceTest, GroupsGetTheirOwnChannelsAndVolumeAndLoopReachTheMixer) {
    platform::LogCapture log;
    auto owned = Open();
    // Moving the unique_ptr doesn't move the device, so this reference stays usable while the
    // SoundManager holds it.
    SdlMixerSoundDevice& device = *owned;
    ASSERT_TRUE(device.IsOpen());
    platform::SoundManager sound(std::move(owned));
    sound.AddSoundGroup("Music", 1);
    sound.AddSoundGroup("Sound", 4);
    // The pair is the first and last channel, both included, given out in the order the groups are
    // added: one channel makes 0 to 0, the next four make 1 to 4.
    EXPECT_EQ(device.GroupChannels("Music"), std::make_pair(0, 0));
    EXPECT_EQ(device.GroupChannels("Sound"), std::make_pair(1, 4));

    platform::PlaySoundParams loop;
    loop.Loop = true;
    loop.VolumeInSoundGroup = 0.5f;
    const int music = sound.PlaySound("Loop", "Music", loop);
    const int blip = sound.PlaySound("Blip", "Sound");
    EXPECT_EQ(device.ChannelOf(music), 0);
    const int blipChannel = device.ChannelOf(blip);
    EXPECT_GE(blipChannel, 1);
    EXPECT_LE(blipChannel, 4);
    // SDL_mixer stores volume as a whole number from 0 to 128, and 0.01 is a little more than one
    // such step (1/128 is about 0.008).
    EXPECT_NEAR(device.ChannelVolume(0), 0.5f, 0.01f);

    sound.SetGroupMute("Music", true);
    EXPECT_FLOAT_EQ(device.ChannelVolume(0), 0.0f);
    EXPECT_TRUE(sound.IsPlaying(music));  // muted, not stopped: unmuting carries on
    sound.SetGroupMute("Music", false);
    EXPECT_NEAR(device.ChannelVolume(0), 0.5f, 0.01f);

    // The 70 ms blip ends by itself; the half-second loop keeps going well past its length.
    EXPECT_TRUE(WaitUntil([&] { return !sound.IsPlaying(blip); }, std::chrono::seconds(3)));
    // 600 ms is longer than the 500 ms recipe, so a sound that played just once would have ended
    // by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(sound.IsPlaying(music));
    EXPECT_TRUE(sound.StopSound(music));
    EXPECT_FALSE(sound.IsPlaying(music));
    EXPECT_EQ(device.ChannelOf(music), -1);
    EXPECT_FALSE(log.ContainsText("can not be played"));
}

TEST_F(SdlMixerSoundDeviceTest, AFullGroupReusesItsChannelAndTheOldSoundStops) {
    auto device = Open();
    ASSERT_TRUE(device->IsOpen());
    device->AddGroup("UISound", 1);
    ASSERT_TRUE(device->Play(1, "Loop", "UISound", 1.0f, true));
    // The group has a single channel, so sound 2 can start only by taking it from sound 1, even
    // though sound 1 loops.
    ASSERT_TRUE(device->Play(2, "Loop", "UISound", 1.0f, true));
    EXPECT_FALSE(device->IsPlaying(1));
    EXPECT_TRUE(device->IsPlaying(2));
    EXPECT_EQ(device->ChannelOf(2), device->GroupChannels("UISound").first);
    device->Stop(1);  // stale: must not silence the sound that took its channel
    EXPECT_TRUE(device->IsPlaying(2));
}

TEST_F(SdlMixerSoundDeviceTest, MissingOrBadRecipesAreRefusedAndLoggedOncePerAsset) {
    platform::LogCapture log;
    auto device = Open();
    ASSERT_TRUE(device->IsOpen());
    device->AddGroup("Sound", 2);
    EXPECT_FALSE(device->Play(1, "Broken", "Sound", 1.0f, false));
    EXPECT_FALSE(device->Play(2, "Broken", "Sound", 1.0f, false));
    EXPECT_FALSE(device->Play(3, "Nowhere", "Sound", 1.0f, false));
    EXPECT_FALSE(device->IsPlaying(1));
    // The path in the message starts with the root folder's own name, not its full path. Two
    // failed plays of the same asset must leave a single entry.
    EXPECT_EQ(log.Count("Sound 'Broken' can not be played: " + m_Root.filename().string() +
                        "/Sounds/Broken.json: layers[0].frequency: missing (give frequency in Hz or a note)"),
              1);
    int nowhere = 0;
    for (const auto& entry : log.Entries()) {
        nowhere += entry.Text.find("Sound 'Nowhere' can not be played") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(nowhere, 1);
    EXPECT_TRUE(device->Play(4, "Blip", "Sound", 1.0f, false));  // a group not added is made on first use
    EXPECT_TRUE(device->Play(5, "Blip", "Other", 1.0f, false));
    EXPECT_NE(device->GroupChannels("Other").first, -1);
}

TEST_F(SdlMixerSoundDeviceTest, WithoutAnAudioDeviceItStaysSilentAndBehavesLikeHeadless) {
    // Replaces the driver chosen in SetUp, and must come before Open, because the device picks its
    // driver when it is opened.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    platform::LogCapture log;
    auto device = Open();
    EXPECT_FALSE(device->IsOpen());
    int warnings = 0;
    for (const auto& entry : log.Entries()) {
        warnings += entry.Text.find("No audio device could be opened") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    device->AddGroup("Music", 1);
    // Without a device Play still reports success. A looping sound counts as playing until it is
    // stopped, and a one-shot counts as finished at once.
    EXPECT_TRUE(device->Play(1, "Loop", "Music", 1.0f, true));
    EXPECT_TRUE(device->Play(2, "Blip", "Music", 1.0f, false));
    EXPECT_TRUE(device->IsPlaying(1));
    EXPECT_FALSE(device->IsPlaying(2));
    device->Stop(1);
    EXPECT_FALSE(device->IsPlaying(1));
    EXPECT_EQ(log.Entries().size(), static_cast<std::size_t>(warnings));  // nothing more after the one warning
}
