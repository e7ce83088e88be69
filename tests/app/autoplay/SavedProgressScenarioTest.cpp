/*
 * Plays the tutorial and the first ten levels in one app, then starts a second app on the same
 * data folder and checks that it goes on from there. After each match the record is read back from
 * disk and compared with what the game holds in memory. The reports written to the output stream
 * and the captured log are checked once the first app is gone. The second part depends on the
 * first, because the saved record is all that passes between the two apps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplaySession.h"
#include "app/launcher/ArenaApp.h"
#include "platform/base/Log.h"
#include "platform/settings/SettingsStore.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uint64_t kSeed = 3;
// The displayed level once the tutorial and the first ten levels are won.
constexpr int kTenLevelsDone = 11;
// Lost and tied matches replay their level; this many matches is far beyond what ten levels take.
constexpr int kMatchCap = 60;

class DataFolder {
public:
    DataFolder() {
        static std::atomic<int> counter{0};
        // Process id and counter together keep folders apart, both between test programs running
        // at once and between folders of one program. Anything left under the same name is removed
        // first, so the record really starts fresh.
        m_Path = fs::temp_directory_path() /
                 ("arena-saved-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
        fs::remove_all(m_Path);
        fs::create_directories(m_Path);
    }
    ~DataFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    const fs::path& Path() const { return m_Path; }

    // What the next run will read: the record as saved, not as the game holds it in memory.
    std::optional<arena::UserSetting> Saved() const {
        // A new store is loaded on each call, so no value cached by an earlier read can hide a
        // missing save.
        platform::SettingsStore store(m_Path);
        store.Load();
        const auto stored = store.GetJson(arena::UserComponent::SettingKey);
        if (!stored) {
            return std::nullopt;
        }
        return arena::UserSettingFromJson(*stored, arena::UserSetting::Fresh({}));
    }

private:
    fs::path m_Path;
};

// No level is named here, so the record in the folder decides what is played: the tutorial for an
// empty folder, the saved level after that.
arena::ArenaOptions RunOptions(const DataFolder& data, int matches) {
    arena::ArenaOptions options;
    options.Headless = true;
    options.Autoplay = true;
    options.Matches = matches;
    options.Seed = kSeed;
    options.SeedGiven = true;
    options.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
    options.DataDir = data.Path().string();
    return options;
}

std::vector<json> Reports(const std::string& out) {
    std::vector<json> reports;
    std::istringstream lines(out);
    // Each line has to be one whole JSON report. Any other text in the output makes the parse
    // throw, which fails the test.
    for (std::string line; std::getline(lines, line);) {
        reports.push_back(json::parse(line));
    }
    return reports;
}

// Forms the game asked for that could not open although their layout is in the game.
std::set<std::string> FormsThatShouldHaveOpened(const platform::LogCapture& log) {
    const std::string prefix = "Open UI form failure, asset name '";
    std::set<std::string> forms;
    for (const platform::LogEntry& entry : log.Entries()) {
        if (entry.Text.rfind(prefix, 0) != 0) {
            continue;
        }
        // Keeps the text between the quotes: what follows the prefix is cut at the next quote,
        // leaving the bare form name.
        const std::string rest = entry.Text.substr(prefix.size());
        const std::string form = rest.substr(0, rest.find('\''));
        // Until a form's layout is written, the stand-in answers for it.
        if (fs::exists(fs::path(ARENA_SOURCE_DIR) / "assets" / "UI" / (form + ".json"))) {
            forms.insert(form);
        }
    }
    return forms;
}

TEST(SavedProgress, TutorialAndTenLevelsFromAFreshRecordAreSavedAfterEveryMatchAndTheNextRunGoesOn) {
    DataFolder data;
    platform::LogCapture log;
    int played = 0;
    std::vector<json> reports;
    {
        std::ostringstream out;
        arena::ArenaApp app(RunOptions(data, 1), out);
        ASSERT_TRUE(app.RunStartup());
        arena::AutoplayOptions options;
        // The session is built by hand here, so it needs the seed itself, besides the one in the
        // app's options.
        options.Seed = kSeed;
        arena::AutoplaySession session(app.App(), app.Entities(), app.UI(), options, out);
        int savedLevel = 0;
        int savedGold = 0;
        // Ends at displayed level 11 or after 60 matches. Reaching the cap is no failure here; the
        // check of the saved level after the loop catches it.
        while (played < kMatchCap && app.User().GetUILevelId() < kTenLevelsDone) {
            ++played;
            ASSERT_EQ(session.PlayMatches(played, 1), 0) << "match " << played << " did not end";
            // Saved after every match: what a crash right now would keep.
            const auto saved = data.Saved();
            ASSERT_TRUE(saved.has_value()) << "nothing saved after match " << played;
            EXPECT_EQ(saved->UILevelId, app.User().GetUILevelId()) << "match " << played;
            EXPECT_EQ(saved->GoldCount, app.User().GoldCount()) << "match " << played;
            // Compared with the record of the match before: level and gold may stay the same, as
            // after a lost match, but must not fall.
            EXPECT_GE(saved->UILevelId, savedLevel);
            EXPECT_GE(saved->GoldCount, savedGold) << "no match costs gold";
            savedLevel = saved->UILevelId;
            savedGold = saved->GoldCount;
        }
        reports = Reports(out.str());
    }
    // One report for each match played; a missing or doubled one shows up here, before the first
    // is read.
    ASSERT_EQ(static_cast<int>(reports.size()), played);
    EXPECT_EQ(reports.front()["mode"], "Guide");
    for (const json& report : reports) {
        EXPECT_TRUE(report["result"].is_string()) << report.dump();
    }
    EXPECT_EQ(FormsThatShouldHaveOpened(log), std::set<std::string>{});

    const auto saved = data.Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_GE(saved->UILevelId, kTenLevelsDone) << "after " << played << " matches";
    EXPECT_GT(saved->GoldCount, 0);
    EXPECT_FALSE(saved->LevelGuide) << "the tutorial is done";
    EXPECT_FALSE(saved->NewUser) << "past the early levels";

    // The next run starts where this one saved: no tutorial, the saved level, the gold kept.
    std::ostringstream out;
    // Declared outside the block because the app is destroyed at its end; the copy is compared
    // with the disk afterwards.
    arena::UserSetting after;
    {
        arena::ArenaApp app(RunOptions(data, 1), out);
        ASSERT_EQ(app.Run(), 0);
        after = app.User().Data();
    }
    const std::vector<json> next = Reports(out.str());
    ASSERT_EQ(next.size(), 1u) << out.str();
    EXPECT_EQ(next[0]["mode"], "Level");
    // The report names the level that was played, so it must match the record from before this
    // run; a win may already have moved the new record on.
    EXPECT_EQ(next[0]["uiLevel"], saved->UILevelId);
    EXPECT_EQ(next[0]["logicLevel"], saved->LogicLevelId);
    const auto continued = data.Saved();
    ASSERT_TRUE(continued.has_value());
    EXPECT_GE(continued->GoldCount, saved->GoldCount);
    EXPECT_GE(continued->UILevelId, saved->UILevelId);
    EXPECT_EQ(continued->GoldCount, after.GoldCount);
    EXPECT_EQ(continued->UILevelId, after.UILevelId);
}

}  // namespace
