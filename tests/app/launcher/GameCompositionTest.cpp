/*
 * Checks that the app refuses to start while a required slot is empty, and that the game's own
 * composition fills them all. LeaveOut in the options names slots to skip, which lets a test make
 * a hole without touching the composition. The app then reports the hole through its start-up
 * result and the log, where the tests count the messages. The last tests compare the list of
 * required slots with the list of pieces not built yet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/launcher/ArenaApp.h"
#include "app/launcher/ArenaMain.h"
#include "app/launcher/GameComposition.h"
#include "core/game/MatchManagers.h"
#include "platform/base/Log.h"

namespace {

namespace fs = std::filesystem;
using arena::ArenaApp;
using arena::ArenaOptions;
using arena::GameComposition;

class Composition : public ::testing::Test {
protected:
    Composition() {
        // The process id and test name keep tests that run side by side from sharing saved data.
        m_Data = fs::temp_directory_path() / ("arena-composition-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Data);
        // The name of a parameterised test contains a slash, so the path can be two folders deep
        // and both levels have to be created.
        fs::create_directories(m_Data);
    }
    ~Composition() override {
        // The error code form does not throw, which a destructor must not do.
        std::error_code ec;
        fs::remove_all(m_Data, ec);
    }

    // QuitAfter is 0 so that Run returns as soon as start-up is done. The names in leaveOut have
    // to be spelled exactly as the composition spells its slots.
    ArenaOptions Options(std::vector<std::string> leaveOut = {}) const {
        ArenaOptions o;
        o.Headless = true;
        o.QuitAfter = 0.0;
        o.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
        o.DataDir = m_Data.string();
        o.LeaveOut = std::move(leaveOut);
        return o;
    }

    // Counts entries and not just their presence, so a test can show that one slot was named and
    // no other.
    int CountContaining(const std::string& fragment) const {
        const auto& entries = m_Log.Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
            return e.Text.find(fragment) != std::string::npos;
        }));
    }

    platform::LogCapture m_Log;
    std::ostringstream m_Out;
    fs::path m_Data;
};

// A slot of each kind: a framework component, a game service, a manager of another module, a per-match call and
// a per-match clear.
class LeftOut : public Composition, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeftOut, RefusesToStartAndNamesIt) {
    const std::string slot = GetParam();
    ArenaApp app(Options({slot}), m_Out);
    EXPECT_FALSE(app.RunStartup());
    // Run is called after the failed start-up on purpose: it must refuse as well and not carry on
    // into the game loop. The frame count below covers both calls.
    EXPECT_NE(app.Run(), 0);
    EXPECT_EQ(app.App().Time().FrameCount, 0u) << "nothing may run on a world with a hole in it";
    EXPECT_TRUE(m_Log.Contains(platform::LogLevel::Error, slot + " is not connected."));
    // Only the one left out is named.
    EXPECT_EQ(CountContaining("is not connected."), 1);
    // This summary says "slot(s) not connected", without "is" before "not", so it does not add to
    // the count of 1 above.
    EXPECT_TRUE(m_Log.Contains(platform::LogLevel::Error, "Start-up stops: 1 required slot(s) not connected."));
}

INSTANTIATE_TEST_SUITE_P(Slots, LeftOut,
                         ::testing::Values("GameEntry::Scheduler", "GameEntry::AD", "GameEntry::UIMask",
                                           "GameEntry::AdPacing", "GameEntry::HomePageTransform",
                                           "GameEntry::BuiltinData", "MatchManagers::GetSameCampPlayerPos",
                                           "GameEntry::SkinProgress", "MatchManagers::AddRealProgress",
                                           "MatchManagers clear of FoodsManager"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Test names may not contain colons or spaces, so each such character
                             // becomes an underscore: GameEntry::AD turns into GameEntry__AD. The
                             // cast to unsigned char is needed because isalnum is undefined for
                             // negative values.
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST_F(Composition, TheGamesOwnCompositionConnectsEveryRequiredSlot) {
    ArenaApp app(Options(), m_Out);
    // Asked before Run, so the slots must already be connected when the constructor returns.
    EXPECT_TRUE(app.Composition().Composed());
    EXPECT_TRUE(app.Composition().MissingSlots().empty());
    EXPECT_EQ(CountContaining("is not connected."), 0);
    const std::vector<std::string> required = GameComposition::RequiredSlotNames();
    // Every kind of slot is looked at, and what is not built yet is not among the required.
    for (const char* name : {"GameEntry::DataTable", "GameEntry::PlayerHud", "MatchManagers::FoodsInit",
                             "MatchManagers clear of DataManager"}) {
        EXPECT_NE(std::find(required.begin(), required.end(), name), required.end()) << name;
    }
    // While the list of unbuilt pieces is empty this loop checks nothing. It starts to matter with
    // the first entry, because a piece that is both unbuilt and required would stop every start.
    for (const arena::UnbuiltPiece& piece : GameComposition::NotBuiltYet()) {
        EXPECT_EQ(std::find(required.begin(), required.end(), piece.Slot), required.end()) << piece.Slot;
    }
    EXPECT_EQ(app.Run(), 0);
}

// Every piece the flow calls is built: start-up names nothing as missing, and the complete-assets check passes. A
// later piece that is not built yet goes into the composition's list and is named by both.
TEST_F(Composition, NothingIsLeftNotBuiltAndTheCompleteAssetsCheckPasses) {
    // An ASSERT, because the checks below hold only while the list is empty. An entry added to it
    // would be named in the log and by the check.
    ASSERT_TRUE(GameComposition::NotBuiltYet().empty());
    {
        // The block destroys the app before ArenaMain runs its own check, so the two do not
        // overlap.
        ArenaApp app(Options(), m_Out);
        ASSERT_TRUE(app.RunStartup());
        EXPECT_EQ(CountContaining("is not built yet"), 0);
    }
    std::ostringstream complete;
    std::ostringstream err;
    const std::string assets = std::string(ARENA_SOURCE_DIR) + "/assets";
    // Both streams are printed on failure, since the status alone does not say which asset or
    // piece was refused.
    EXPECT_EQ(arena::ArenaMain({"check", "--assets", assets, "--assets-complete"}, complete, err), 0)
        << complete.str() << err.str();
    EXPECT_EQ(complete.str().find("is not built yet"), std::string::npos) << complete.str();
}

}  // namespace
