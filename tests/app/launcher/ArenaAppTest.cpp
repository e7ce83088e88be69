/*
 * Runs a whole ArenaApp without a window and checks start-up, timed quitting, the lifetime of the
 * GameEntry pointers, and what broken files do to a run. Tests that need damaged assets copy the
 * source tree's assets to a temporary folder, spoil one file there and point AssetsDir at the
 * copy. Where an app is built, the LogCapture comes first, so it sees messages from construction
 * on and outlives the app. GameEntry is global, so no test holds two apps at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/launcher/ArenaApp.h"
#include "app/launcher/ArenaMain.h"
#include "app/procedures/ProcedureMain.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

namespace fs = std::filesystem;
using arena::ArenaApp;
using arena::ArenaOptions;
using arena::GameEntry;

// A quitAfter of 0 ends the run right after start-up, and a negative one sets no time limit. The
// process id in DataDir keeps test processes running side by side apart, but tests within one
// process share the folder unless they set their own.
ArenaOptions Headless(double quitAfter) {
    ArenaOptions o;
    o.Headless = true;
    o.QuitAfter = quitAfter;
    o.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
    o.DataDir = (fs::temp_directory_path() / ("arena-data-" + std::to_string(::getpid()))).string();
    return o;
}

TEST(ArenaApp, QuitAfterZeroStopsRightAfterStartup) {
    platform::LogCapture log;
    std::ostringstream out;
    ArenaApp app(Headless(0.0), out);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(app.Procedures().IsCurrent<arena::ProcedureMain>());
    // Start-up may take a few frames of its own, so the test sets a small upper bound and not an
    // exact count.
    EXPECT_LT(app.App().Time().FrameCount, 10u);
    EXPECT_TRUE(log.ContainsText("29 data tables"));
}

TEST(ArenaApp, QuitAfterRunsThatMuchGameTimeAfterStartup) {
    platform::LogCapture log;
    std::ostringstream out;
    ArenaApp app(Headless(3.0), out);
    ASSERT_TRUE(app.RunStartup());
    // Start-up can move the game clock too, so its share is taken off before the 3 seconds are
    // compared.
    const double startup = app.App().Time().Time;
    EXPECT_EQ(app.App().RunFor(3.0), 0);
    // Time advances in whole frames, so the run may end up to one frame of 1/60 second away from
    // the time asked for.
    EXPECT_NEAR(app.App().Time().Time - startup, 3.0, 1.0 / 60.0);
}

TEST(ArenaApp, PointsGameEntryAtItsComponentsAndResetsOnExit) {
    platform::LogCapture log;
    std::ostringstream out;
    {
        ArenaApp app(Headless(0.0), out);
        EXPECT_EQ(GameEntry::Event, &app.App().GetEventPool());
        EXPECT_EQ(GameEntry::Scheduler, &app.App().GetScheduler());
        EXPECT_EQ(GameEntry::Base, &app.App().GetBase());
        EXPECT_NE(GameEntry::DataTable, nullptr);
        EXPECT_NE(GameEntry::Config, nullptr);
        EXPECT_NE(GameEntry::Localization, nullptr);
        EXPECT_NE(GameEntry::Setting, nullptr);
    }
    // The app was destroyed at the end of the block above. Pointers left set here would point into
    // a dead object.
    EXPECT_EQ(GameEntry::Event, nullptr);
    EXPECT_EQ(GameEntry::Config, nullptr);
}

TEST(ArenaApp, HeadlessSeedsTheSharedRandomSource) {
    platform::LogCapture log;
    std::ostringstream out;
    ArenaOptions o = Headless(0.0);
    o.Seed = 42;
    ArenaApp app(o, out);
    // Run is not called, so the seed must already be applied by the constructor.
    EXPECT_EQ(platform::Random::Shared().GetSeed(), 42u);
}

TEST(ArenaApp, MissingTableFailsWithNonZeroStatusAndDoesNotHang) {
    const fs::path root = fs::temp_directory_path() / ("arena-app-assets-" + std::to_string(::getpid()));
    // A failed ASSERT leaves a test before its last remove_all, so a folder from an earlier run
    // may still be there.
    fs::remove_all(root);
    fs::copy(fs::path(ARENA_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
    fs::remove(root / "DataTables" / "Sound.txt");

    platform::LogCapture log;
    std::ostringstream out;
    ArenaOptions o = Headless(-1.0);  // would run forever once started
    o.AssetsDir = root.string();
    ArenaApp app(o, out);
    // With no time limit set, only the failed load can end this run. A start-up that kept waiting
    // for the table would hang here.
    EXPECT_EQ(app.Run(), 1);
    // The expected text stops at the quote that opens the error message, so the wording of the
    // error itself is left free.
    const std::string expected = platform::Format(
        "Can not load data table 'Sound' from '{0}/DataTables/Sound.txt' with error message '", root.string());
    bool logged = false;
    for (const auto& e : log.Entries()) {
        // Calling rfind with position 0 can match only at the start of the text, which makes it a
        // starts-with test.
        logged = logged || (e.Level == platform::LogLevel::Error && e.Text.rfind(expected, 0) == 0);
    }
    EXPECT_TRUE(logged) << expected;
    ASSERT_TRUE(app.Startup().Failure.has_value());
    EXPECT_EQ(app.Startup().Failure->Name, "Sound");
    fs::remove_all(root);
}

TEST(ArenaApp, MalformedTableRowFailsStartupWithTheParseError) {
    const fs::path root = fs::temp_directory_path() / ("arena-app-bad-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(fs::path(ARENA_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
    {
        // Truncating leaves the row below as the whole table. The block closes the stream, so the
        // row is on disk before the app reads it.
        std::ofstream bad(root / "DataTables" / "Level.txt", std::ios::trunc);
        bad << "\tnot-a-number\t\tLevel1\t60\t1\t2\t0\t0\t0\t0\n";
    }
    platform::LogCapture log;
    std::ostringstream out;
    ArenaOptions o = Headless(-1.0);
    o.AssetsDir = root.string();
    ArenaApp app(o, out);
    EXPECT_EQ(app.Run(), 1);
    ASSERT_TRUE(app.Startup().Failure.has_value());
    EXPECT_EQ(app.Startup().Failure->Name, "Level");
    EXPECT_FALSE(app.Startup().Failure->Message.empty());
    EXPECT_TRUE(log.ContainsText("Can not load data table 'Level' from '"));
    fs::remove_all(root);
}

TEST(ArenaApp, FolderInPlaceOfAStartupFileFailsStartupNamingIt) {
    // One file of each kind that start-up loads: a data table, a configuration and a dictionary.
    for (const std::string file :
         {"DataTables/Level.txt", "Configs/DefaultConfig.txt", "Localization/English/Default.json"}) {
        SCOPED_TRACE(file);
        const fs::path root = fs::temp_directory_path() / ("arena-app-folder-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(fs::path(ARENA_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
        fs::remove(root / file);
        // Creating the child also creates its parents, so the file's own path becomes a folder,
        // and one that is not empty.
        fs::create_directories(root / file / "inside");
        platform::LogCapture log;
        std::ostringstream out;
        ArenaOptions o = Headless(-1.0);
        o.AssetsDir = root.string();
        // Declared outside the block so that it can be checked after the app is gone.
        int status = 0;
        {
            ArenaApp app(o, out);
            // On Linux a folder can be opened like a file and fails only when read, so the error
            // may show up late. It has to come back as a start-up failure and not as an exception
            // out of Run.
            ASSERT_NO_THROW(status = app.Run());
            ASSERT_TRUE(app.Startup().Failure.has_value());
            EXPECT_NE(app.Startup().Failure->Message.find((root / file).string() + " is a directory"),
                      std::string::npos)
                << app.Startup().Failure->Message;
        }
        EXPECT_EQ(status, 1);
        fs::remove_all(root);
    }
}

TEST(ArenaApp, FolderInPlaceOfTheSettingsFileIsKeptAsideAndTheGameStarts) {
    ArenaOptions o = Headless(0.0);
    // A data folder of its own, so the blocked settings path cannot disturb the tests that share
    // the default one.
    o.DataDir = (fs::temp_directory_path() / ("arena-data-folder-" + std::to_string(::getpid()))).string();
    fs::remove_all(o.DataDir);
    fs::create_directories(fs::path(o.DataDir) / "settings.json" / "inside");
    platform::LogCapture log;
    std::ostringstream out;
    {
        ArenaApp app(o, out);
        int status = -1;
        ASSERT_NO_THROW(status = app.Run());
        EXPECT_EQ(status, 0);
    }
    // Checked after the app is destroyed: the folder has been moved to a new name with its content
    // kept, and a fresh settings file stands at the old path.
    EXPECT_TRUE(fs::is_directory(fs::path(o.DataDir) / "settings.json.corrupt-1"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(o.DataDir) / "settings.json"));
    fs::remove_all(o.DataDir);
}

TEST(ArenaMain, UsageErrorsExitWithTwo) {
    std::ostringstream out;
    std::ostringstream err;
    // A usage error writes both the message and the usage text to err, while the help asked for
    // below goes to out and returns 0.
    EXPECT_EQ(arena::ArenaMain({"--seed", "x"}, out, err), 2);
    EXPECT_NE(err.str().find("Seed 'x'"), std::string::npos);
    EXPECT_NE(err.str().find("usage:"), std::string::npos);
    EXPECT_EQ(arena::ArenaMain({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("arena check"), std::string::npos);
    // The help says what a level number counts, which a player would otherwise guess wrong by one.
    EXPECT_NE(out.str().find("--level 11 shows \"Level 12\""), std::string::npos) << out.str();
}

TEST(ArenaApp, DefaultAssetsFolderExists) {
    EXPECT_TRUE(fs::is_directory(ArenaApp::DefaultAssetsDir()));
}

}  // namespace
