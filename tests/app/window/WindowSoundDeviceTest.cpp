/*
 * Builds the game's sound device for a window and plays music and a click through it, checking on
 * the mixer itself which channels they get and how loud they are.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/launcher/GameSoundSetup.h"
#include "app/window/WindowSoundDevice.h"
#include "platform/audio/SdlMixerSoundDevice.h"
#include "platform/sound/SoundManager.h"

namespace {

const std::string kAssets = std::string(ARENA_SOURCE_DIR) + "/assets";

}  // namespace

TEST(WindowSoundDevice, AWindowIsHeardThroughTheMixer) {
    // SDL reads this variable when audio opens, so it is set before the device is created; the
    // dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = arena::CreateGameSoundDevice(arena::CreateWindowSoundDevice, kAssets);
    unsetenv("SDL_AUDIODRIVER");
    // Taken before the device is moved into the sound manager, which owns it from then on; the
    // pointer is good only while that manager lives.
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
    sound.SetGroupMute("Music", true);
    EXPECT_FLOAT_EQ(mixer->ChannelVolume(mixer->ChannelOf(music)), 0.0f);
}
