/*
 * Checks how SoundManager hands out serial ids, keeps its request log, applies group mute and
 * chooses a voice when a group is full. Tests that need no device data build the manager without
 * an argument; the others hand it a FakeDevice, which the manager then owns. The fake writes into
 * maps that live in the test body, so their contents can still be read after the device has been
 * moved away. Those maps are declared before the manager so that they outlive it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/base/Log.h"
#include "platform/sound/SoundManager.h"

namespace {

// Records volumes so mute can be checked; every sound plays until stopped.
class FakeDevice : public platform::ISoundDevice {
public:
    // Not owned and must not be null. Play adds an entry and Stop erases it, so the same map holds
    // the volumes and answers IsPlaying.
    std::map<int, float>* volumes;
    // This map and the next are optional: while they are null, groups are simply not recorded.
    std::map<std::string, int>* groups = nullptr;
    std::map<int, std::string>* groupOf = nullptr;
    explicit FakeDevice(std::map<int, float>* v) : volumes(v) {}
    void AddGroup(const std::string& name, int voices) override {
        if (groups != nullptr) {
            (*groups)[name] = voices;
        }
    }
    bool Play(int id, const std::string& asset, const std::string& group, float volume, bool) override {
        if (asset == "missing") {
            return false;
        }
        (*volumes)[id] = volume;
        if (groupOf != nullptr) {
            (*groupOf)[id] = group;
        }
        return true;
    }
    void Stop(int id) override { volumes->erase(id); }
    void SetVolume(int id, float volume) override { (*volumes)[id] = volume; }
    bool IsPlaying(int id) const override { return volumes->count(id) != 0; }
};

}  // namespace

TEST(SoundManager, RecordsEveryRequestHeadless) {
    platform::SoundManager sound;
    sound.AddSoundGroup("Sound");
    int a = sound.PlaySound("Click", "Sound");
    int b = sound.PlaySound("Music1", "Music");
    // A refused request uses up an id too: b names a group that was never added, yet its id is
    // above a.
    EXPECT_LT(a, b);
    ASSERT_EQ(sound.Requests().size(), 2u);
    EXPECT_TRUE(sound.Requests()[0].Played);
    EXPECT_FALSE(sound.Requests()[1].Played);  // no such group
}

TEST(SoundManager, KeepsOnlyTheLatestRequestsOverALongRun) {
    platform::SoundManager sound;
    sound.AddSoundGroup("Sound");
    constexpr std::size_t kept = platform::SoundManager::KeptRequests;
    int last = 0;
    for (std::size_t i = 0; i < 20 * kept + 7; ++i) {
        last = sound.PlaySound("Click", "Sound");
        // The log may hold up to twice the kept number, but never fewer than the latest kept
        // requests once that many were made. The run of 20 x kept + 7 requests is long enough to
        // pass the upper limit many times if nothing were dropped.
        ASSERT_LE(sound.Requests().size(), 2 * kept);
        ASSERT_GE(sound.Requests().size(), std::min<std::size_t>(i + 1, kept));
    }
    EXPECT_EQ(sound.Requests().back().SerialId, last);
    // Oldest first and without gaps.
    const auto& requests = sound.Requests();
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].SerialId, requests[i - 1].SerialId + 1);
    }
}

TEST(SoundManager, MuteSilencesPlayingAndLaterSoundsOfTheGroupOnly) {
    std::map<int, float> volumes;
    platform::SoundManager sound(std::make_unique<FakeDevice>(&volumes));
    sound.AddSoundGroup("Music");
    sound.AddSoundGroup("UISound");
    platform::PlaySoundParams loud;
    loud.VolumeInSoundGroup = 0.8f;
    int music = sound.PlaySound("Bgm", "Music", loud);
    int click = sound.PlaySound("Click", "UISound", loud);
    sound.SetGroupMute("Music", true);
    EXPECT_FLOAT_EQ(volumes[music], 0.0f);
    EXPECT_FLOAT_EQ(volumes[click], 0.8f);
    int later = sound.PlaySound("Bgm2", "Music", loud);
    EXPECT_FLOAT_EQ(volumes[later], 0.0f);
    // The device holds 0 for this sound by now, so the 0.8 expected after unmuting has to be
    // remembered by the manager.
    sound.SetGroupMute("Music", false);
    EXPECT_FLOAT_EQ(volumes[music], 0.8f);
}

TEST(SoundManager, AFullGroupGivesWayToEqualOrHigherPriorityOnly) {
    std::map<int, float> volumes;
    platform::SoundManager sound(std::make_unique<FakeDevice>(&volumes));
    sound.AddSoundGroup("Sound", 2);
    platform::PlaySoundParams low, high;
    low.Priority = 1;
    high.Priority = 5;
    // The two voices go to a (priority 1) and b (5). Then c (5) pushes out a, the lowest, which
    // leaves 5 and 5. Nothing there is equal to or below d (1), so d is refused, though it still
    // gets an id and a log entry.
    int a = sound.PlaySound("a", "Sound", low);
    sound.PlaySound("b", "Sound", high);
    int c = sound.PlaySound("c", "Sound", high);
    EXPECT_FALSE(sound.IsPlaying(a));
    EXPECT_TRUE(sound.IsPlaying(c));
    int d = sound.PlaySound("d", "Sound", low);
    EXPECT_FALSE(sound.IsPlaying(d));
    EXPECT_FALSE(sound.Requests().back().Played);
}

TEST(SoundManager, NullDeviceKeepsLoopsUntilStopped) {
    platform::SoundManager sound;
    sound.AddSoundGroup("Music", 1);
    platform::PlaySoundParams loop;
    loop.Loop = true;
    int bgm = sound.PlaySound("Bgm", "Music", loop);
    EXPECT_TRUE(sound.IsPlaying(bgm));
    EXPECT_TRUE(sound.StopSound(bgm));
    EXPECT_FALSE(sound.IsPlaying(bgm));
    // StopSound reports whether it stopped something, so the same id gives false the second time.
    EXPECT_FALSE(sound.StopSound(bgm));
}

TEST(SoundManager, TheDeviceLearnsEachGroupAndWhichGroupASoundPlaysIn) {
    std::map<int, float> volumes;
    std::map<std::string, int> groups;
    std::map<int, std::string> groupOf;
    auto device = std::make_unique<FakeDevice>(&volumes);
    // Set before the move below, because the test gives up its pointer to the device there.
    device->groups = &groups;
    device->groupOf = &groupOf;
    platform::SoundManager sound(std::move(device));
    sound.AddSoundGroup("Music", 1);
    sound.AddSoundGroup("UISound", 0);  // at least one voice
    EXPECT_EQ(groups, (std::map<std::string, int>{{"Music", 1}, {"UISound", 1}}));
    const int click = sound.PlaySound("Click", "UISound");
    EXPECT_EQ(groupOf[click], "UISound");
}
