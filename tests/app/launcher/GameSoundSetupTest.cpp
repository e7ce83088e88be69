/*
 * Checks which sound device the launcher picks and that the game's sound set-up works on top of
 * it. The first test drives the real mixer through SDL's dummy driver and follows the music and a
 * click down to their mixer channels. The second runs a headless app and reads what its sound
 * manager recorded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/launcher/ArenaApp.h"
#include "app/launcher/GameSoundSetup.h"
#include "platform/audio/SdlMixerSoundDevice.h"
#include "platform/base/Log.h"
#include "platform/sound/SoundManager.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(ARENA_SOURCE_DIR) + "/assets";

}  // namespace

TEST(GameSoundSetup, HeadlessGetsTheNullDeviceAndAWindowTheMixer) {
    EXPECT_NE(dynamic_cast<platform::NullSoundDevice*>(arena::CreateGameSoundDevice(false, kAssets).get()), nullptr);

    // The dummy driver opens without sound hardware. The variable is dropped right after creation
    // so that later code in this process does not inherit it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = arena::CreateGameSoundDevice(true, kAssets);
    unsetenv("SDL_AUDIODRIVER");
    // Kept as a raw pointer because the device moves into the sound manager below, which then owns
    // this same object.
    auto* mixer = dynamic_cast<platform::SdlMixerSoundDevice*>(device.get());
    ASSERT_NE(mixer, nullptr);
    ASSERT_TRUE(mixer->IsOpen());

    // The whole set-up through the real mixer: the music loops in its group, the table's sounds play.
    platform::SoundManager sound(std::move(device));
    arena::SetUpGameSound(sound, nullptr);
    const int music = arena::StartBackgroundMusic(sound);
    EXPECT_TRUE(sound.IsPlaying(music));
    EXPECT_NE(mixer->ChannelOf(music), -1);
    const auto [first, last] = mixer->GroupChannels("Music");
    EXPECT_GE(mixer->ChannelOf(music), first);
    EXPECT_LE(mixer->ChannelOf(music), last);
    const int click = sound.PlaySound("UI_Click", "UISound");
    EXPECT_TRUE(sound.Requests().back().Played);
    EXPECT_NE(mixer->ChannelOf(click), -1);
    // Muting the group must also reach a channel that is already playing.
    sound.SetGroupMute("Music", true);
    EXPECT_FLOAT_EQ(mixer->ChannelVolume(mixer->ChannelOf(music)), 0.0f);
}

TEST(GameSoundSetup, AHeadlessRunRecordsTheMusicAndPlaysNothing) {
    platform::LogCapture log;
    arena::ArenaOptions options;
    options.Headless = true;
    options.QuitAfter = 0.0;
    options.AssetsDir = kAssets;
    options.DataDir = (fs::temp_directory_path() / ("arena-sound-" + std::to_string(::getpid()))).string();
    std::ostringstream out;
    {
        // The inner scope destroys the app before the log is read, so the check for an opened
        // device covers shutdown too.
        arena::ArenaApp app(options, out);
        ASSERT_FALSE(app.Sound().Requests().empty());
        const platform::SoundRequest& music = app.Sound().Requests().front();
        EXPECT_EQ(music.AssetName, arena::BackgroundMusicAsset);
        EXPECT_EQ(music.GroupName, "Music");
        EXPECT_TRUE(music.Params.Loop);
        EXPECT_TRUE(music.Played);
        EXPECT_TRUE(app.Sound().IsPlaying(music.SerialId));
    }
    EXPECT_FALSE(log.ContainsText("Audio device open"));
    fs::remove_all(options.DataDir);
}
