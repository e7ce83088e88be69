#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/launcher/ArenaApp.h"
#include "core/game/Game.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

namespace fs = std::filesystem;

// The report of one seeded six-camp autoplay match; `duringPlay` runs at every frame while the match is on.
std::string PlayBusyLevel(const std::function<void(int frame)>& duringPlay) {
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("arena-streams-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string report;
    {
        platform::LogCapture log;
        arena::ArenaOptions options;
        options.Headless = true;
        options.Autoplay = true;
        options.Matches = 1;
        options.Seed = 5;
        options.SeedGiven = true;
        options.Level = 23;
        options.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
        options.DataDir = dir.string();
        std::ostringstream out;
        arena::ArenaApp app(options, out);
        int frame = 0;
        app.App().AddUpdate(platform::UpdateStage::Framework, "StreamNoise", [&](float, float) {
            if (arena::Game::Instance().State == arena::GameState::Start) {
                duringPlay(frame++);
            }
        });
        EXPECT_EQ(app.Run(), 0);
        EXPECT_GT(frame, 600) << "the match was not played";
        report = out.str();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return report;
}

TEST(RandomStreams, CosmeticDrawsDuringAMatchLeaveItsReportAlone) {
    const std::string plain = PlayBusyLevel([](int) {});
    ASSERT_FALSE(plain.empty());
    // Every look drawn from here on differs from the plain run: a new seed mid-match and extra draws every frame.
    const std::string noisy = PlayBusyLevel([](int frame) {
        platform::Random& cosmetic = platform::Random::Cosmetic();
        if (frame == 300) {
            cosmetic.Seed(987654321);
        }
        for (int i = 0; i < 1 + frame % 7; ++i) {
            cosmetic.NextUInt64();
        }
    });
    EXPECT_EQ(noisy, plain);
    // The same hook with one gameplay draw does move the match, so the comparison above can see a leak.
    const std::string moved = PlayBusyLevel([](int frame) {
        if (frame == 300) {
            platform::Random::Shared().NextUInt64();
        }
    });
    EXPECT_NE(moved, plain);
}

}  // namespace
