/*
 * Checks which sound device the game ends up with and that its music request reaches that device.
 * The first two tests call CreateGameSoundDevice directly: without a factory, with one that
 * returns null, and with one that returns a recording device. The last two build a whole headless
 * ArenaApp and look at what it asked for by the end of its constructor, so no run call is needed.
 * Both apps use a data folder named after the process id, which is removed once the app has left
 * its inner scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/launcher/ArenaApp.h"
#include "app/launcher/GameSoundSetup.h"
#include "platform/base/Log.h"
#include "platform/sound/ISoundDevice.h"
#include "platform/sound/SoundManager.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = std::string(ARENA_SOURCE_DIR) + "/assets";

// Keeps the names of the assets it was asked to play.
class RecordingDevice : public platform::ISoundDevice {
public:
    bool Play(int, const std::string& assetName, const std::string&, float, bool) override {
        Played.push_back(assetName);
        return true;
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }

    std::vector<std::string> Played;
};

}  // namespace

TEST(GameSoundSetup, WithoutAFactoryOrADeviceFromItTheGameGetsTheNullDevice) {
    EXPECT_NE(dynamic_cast<platform::NullSoundDevice*>(arena::CreateGameSoundDevice({}, kAssets).get()), nullptr);
    // A factory that is set but returns an empty pointer is a separate case from the empty factory
    // above; both must end in the null device.
    const arena::SoundDeviceFactory none = [](const std::string&) { return std::unique_ptr<platform::ISoundDevice>(); };
    EXPECT_NE(dynamic_cast<platform::NullSoundDevice*>(arena::CreateGameSoundDevice(none, kAssets).get()), nullptr);
}

TEST(GameSoundSetup, TheFactoryMakesTheDeviceForTheAssetsFolder) {
    std::string askedFor;
    platform::ISoundDevice* made = nullptr;
    const arena::SoundDeviceFactory factory = [&](const std::string& assetsDir) {
        askedFor = assetsDir;
        auto device = std::make_unique<RecordingDevice>();
        // The raw pointer is taken before the move, because device is empty once ownership has
        // gone into the returned pointer.
        made = device.get();
        return std::unique_ptr<platform::ISoundDevice>(std::move(device));
    };
    auto device = arena::CreateGameSoundDevice(factory, kAssets);
    EXPECT_EQ(device.get(), made);
    EXPECT_EQ(askedFor, kAssets);
}

TEST(GameSoundSetup, AnAppHandedAFactoryIsHeardThroughItsDevice) {
    arena::ArenaOptions options;
    options.Headless = true;
    options.QuitAfter = 0.0;
    options.AssetsDir = kAssets;
    options.DataDir = (fs::temp_directory_path() / ("arena-sound-factory-" + std::to_string(::getpid()))).string();
    std::ostringstream out;
    RecordingDevice* made = nullptr;
    {
        // Ownership of the device goes to the app with the returned pointer, so made may only be
        // used inside this scope.
        arena::ArenaApp app(options, out, [&made](const std::string&) {
            auto device = std::make_unique<RecordingDevice>();
            made = device.get();
            return std::unique_ptr<platform::ISoundDevice>(std::move(device));
        });
        ASSERT_NE(made, nullptr);
        ASSERT_FALSE(made->Played.empty());
        EXPECT_EQ(made->Played.front(), arena::BackgroundMusicAsset);
    }
    fs::remove_all(options.DataDir);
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
        arena::ArenaApp app(options, out);
        ASSERT_FALSE(app.Sound().Requests().empty());
        const platform::SoundRequest& music = app.Sound().Requests().front();
        EXPECT_EQ(music.AssetName, arena::BackgroundMusicAsset);
        EXPECT_EQ(music.GroupName, "Music");
        EXPECT_TRUE(music.Params.Loop);
        EXPECT_TRUE(music.Played);
        // The request counts as played and still playing although the run is headless; the log
        // check below shows that no audio device was opened for it.
        EXPECT_TRUE(app.Sound().IsPlaying(music.SerialId));
    }
    EXPECT_FALSE(log.ContainsText("Audio device open"));
    fs::remove_all(options.DataDir);
}
