/*
 * Runs the whole game headless on autopilot inside the test process, then checks the JSON report
 * of each match, the log and the player's record. Autoplay prepares a throwaway data folder, runs
 * the app there and gathers the results in an AutoplayRun, which the tests compare with the record
 * they began from. RunArena serves the tests that need their own options, such as the default data
 * folder or rows that do not exist. The remaining tests take the memory reading and the joystick
 * driver on their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/autoplay/JoystickDriver.h"
#include "app/autoplay/ResidentMemory.h"
#include "app/launcher/ArenaApp.h"
#include "platform/base/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/VirtualJoystick.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What one run left behind. Status starts at -1 so that an unset value cannot pass for the 0 of a
// good run. Finishes is counted from the log and Reports from the output, so the two can be
// checked against each other.
struct AutoplayRun {
    int Status = -1;
    std::string Out;
    std::vector<json> Reports;
    int Finishes = 0;
    std::optional<arena::UserSetting> UserAfter;
};

// A player past the tutorial, with the UI level one above the logic level: OldUser(7) has
// UILevelId 8. A fixed time instead of the current one keeps the record equal from run to run.
arena::UserSetting OldUser(int logicLevel) {
    arena::UserSetting user = arena::UserSetting::Fresh(std::chrono::system_clock::time_point{});
    user.LogicLevelId = logicLevel;
    user.UILevelId = logicLevel + 1;
    user.LevelGuide = false;
    return user;
}

// One autoplay process, in-process, on a fresh data folder holding the given record.
AutoplayRun Autoplay(std::optional<arena::UserSetting> user, int matches, std::uint64_t seed,
                     std::optional<int> level = std::nullopt, std::optional<int> champ = std::nullopt,
                     bool reportMemory = false) {
    // The process id separates test processes and the counter separates runs within one: the first
    // run of process 812 uses arena-autoplay-812-0. A folder left by an earlier process with the
    // same id is removed first.
    static std::atomic<int> counter{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("arena-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Without a user nothing is written, so the app finds no record and treats the player as new.
    // The store goes out of scope before the app opens the same folder.
    if (user) {
        platform::SettingsStore store(dir);
        store.SetJson(arena::UserComponent::SettingKey, arena::UserSettingToJson(*user));
        store.Save();
    }
    AutoplayRun run;
    {
        // Declared before the app, so it is there for the app's whole life and destroyed after it.
        // The block ends both before the folder is removed.
        platform::LogCapture log;
        arena::ArenaOptions options;
        options.Headless = true;
        options.Autoplay = true;
        options.Matches = matches;
        options.Seed = seed;
        options.SeedGiven = true;
        options.Level = level;
        options.Champ = champ;
        options.ReportMemory = reportMemory;
        options.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
        options.DataDir = dir.string();
        std::ostringstream out;
        arena::ArenaApp app(options, out);
        run.Status = app.Run();
        run.Out = out.str();
        for (const platform::LogEntry& entry : log.Entries()) {
            // rfind with position 0 matches only at the start of the text, so a message that
            // merely mentions FinishGame further on is not counted.
            if (entry.Text.rfind("Autoplay: FinishGame(", 0) == 0) {
                ++run.Finishes;
            }
        }
        run.UserAfter = app.User().Data();
    }
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
        // Each output line has to be a complete JSON value. json::parse throws on anything else,
        // an empty line included, so stray output fails the test.
        run.Reports.push_back(json::parse(line));
    }
    // With an error code a failed cleanup does not throw and cannot turn a good run into a failed
    // test.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return run;
}

// A finished level: one result, the winner is the one camp still standing, a win moved the record on.
void ExpectPlausibleLevel(const AutoplayRun& run, const arena::UserSetting& before, std::size_t camps, int gameTime) {
    // An ASSERT here returns from this helper only; the calling test carries on. A caller that
    // goes on to index Reports must therefore assert the count again, as the six-camp test does.
    ASSERT_EQ(run.Status, 0);
    ASSERT_EQ(run.Reports.size(), 1u) << run.Out;
    EXPECT_EQ(run.Finishes, 1);
    const json& report = run.Reports.front();
    EXPECT_EQ(report["mode"], "Level");
    EXPECT_EQ(report["logicLevel"], before.LogicLevelId);
    ASSERT_EQ(report["camps"].size(), camps);
    EXPECT_GT(report["foodsProduced"].get<int>(), 0);
    // Together with the next check this brackets the length: a limit of 150 s allows up to 158.5
    // s, and one of 240 s up to 253 s.
    EXPECT_GT(report["matchSeconds"].get<double>(), 1.0);
    // The match timer runs a little slow (its accumulator drops each second's remainder).
    EXPECT_LE(report["matchSeconds"].get<double>(), gameTime * 1.05 + 1.0);
    const std::string result = report["result"];
    // Counts the camps not eliminated. campsThatBuilt is only a lower bound for towersBuilt, since
    // a camp may build more than one tower.
    int standing = 0;
    int campsThatBuilt = 0;
    for (const json& camp : report["camps"]) {
        standing += camp["eliminated"].get<bool>() ? 0 : 1;
        campsThatBuilt += camp["highestTowerLevel"].get<int>() > 0 ? 1 : 0;
    }
    // Every camp whose tower rose built it during the match (no site starts built).
    EXPECT_GE(report["towersBuilt"].get<int>(), campsThatBuilt);
    // The result is told from the side of the first camp. Success needs it to be the only one
    // standing, with a tower of level 1 or more, and moves both level numbers on by exactly one.
    if (result == "Success") {
        EXPECT_EQ(report["winnerCamp"], "Camp1");
        EXPECT_EQ(standing, 1);
        EXPECT_FALSE(report["camps"][0]["eliminated"].get<bool>());
        EXPECT_GE(report["camps"][0]["highestTowerLevel"].get<int>(), 1);
        ASSERT_TRUE(run.UserAfter);
        EXPECT_EQ(run.UserAfter->LogicLevelId, before.LogicLevelId + 1);
        EXPECT_EQ(run.UserAfter->UILevelId, before.UILevelId + 1);
    } else if (result == "Fail") {
        // A fail only requires the first camp to be out. How many rivals still stand is left open,
        // and the level number must not move.
        EXPECT_TRUE(report["camps"][0]["eliminated"].get<bool>());
        EXPECT_EQ(run.UserAfter->LogicLevelId, before.LogicLevelId);
    } else {
        // The only other result is a tie, which has no winner and comes when time runs out: at
        // least 149 s into a match of 150 s.
        EXPECT_EQ(result, "Tied");
        EXPECT_TRUE(report["winnerCamp"].is_null());
        EXPECT_GE(report["matchSeconds"].get<double>(), gameTime - 1.0);
    }
}

TEST(Autoplay, TwoCampLevelPlaysToOneFinish) {
    const arena::UserSetting before = OldUser(0);
    // The last two arguments are what the level's data has to give: two camps and a limit of 150
    // s.
    ExpectPlausibleLevel(Autoplay(before, 1, 3), before, 2, 150);
}

TEST(Autoplay, SixCampLevelPlaysToOneFinish) {
    const arena::UserSetting before = OldUser(23);
    const AutoplayRun run = Autoplay(before, 1, 5);
    ExpectPlausibleLevel(run, before, 6, 240);
    ASSERT_EQ(run.Reports.size(), 1u);
    // Six camps bump and shoot.
    EXPECT_GT(run.Reports[0]["knockOvers"].get<int>(), 0);
    EXPECT_GT(run.Reports[0]["bulletsFired"].get<int>(), 0);
}

TEST(Autoplay, ChampionshipPlaysItsWavesToOneFinish) {
    arena::UserSetting before = OldUser(4);
    // No row is forced here, so this flag in the record is what sends the run to the championship
    // instead of level 4. Row 0 is played and the record ends on row 1.
    before.LastGameIsTournament = true;
    const AutoplayRun run = Autoplay(before, 1, 2);
    ASSERT_EQ(run.Status, 0);
    ASSERT_EQ(run.Reports.size(), 1u) << run.Out;
    EXPECT_EQ(run.Finishes, 1);
    const json& report = run.Reports[0];
    EXPECT_EQ(report["mode"], "Championships");
    EXPECT_EQ(report["champLevel"], 0);
    EXPECT_GT(report["enemiesProduced"].get<int>(), 0);
    // The local player shoots at the soldiers.
    EXPECT_GT(report["bulletsFired"].get<int>(), 0);
    // Enemies are reported through enemiesProduced and not as camps, so a single entry is expected
    // however many of them appeared.
    ASSERT_EQ(report["camps"].size(), 1u);
    const std::string result = report["result"];
    EXPECT_TRUE(result == "Success" || result == "Fail" || result == "Tied") << result;
    // The finish recorded the championship and returns the record to levels.
    ASSERT_TRUE(run.UserAfter);
    EXPECT_FALSE(run.UserAfter->LastGameIsTournament);
    EXPECT_EQ(run.UserAfter->ChampLevelId, 1);
    EXPECT_EQ(run.UserAfter->TournamentRecords.size(), 1u);
}

TEST(Autoplay, ForcedChampionshipRowIsPlayedEveryMatchEvenForANewPlayer) {
    // A new player would get the tutorial; the forced row wins, and it is forced again after its finish moved the
    // record on to the next row.
    const AutoplayRun run = Autoplay(std::nullopt, 2, 4, std::nullopt, 2, true);
    ASSERT_EQ(run.Status, 0);
    ASSERT_EQ(run.Reports.size(), 2u) << run.Out;
    EXPECT_EQ(run.Finishes, 2);
    for (const json& report : run.Reports) {
        EXPECT_EQ(report["mode"], "Championships");
        EXPECT_EQ(report["champLevel"], 2);
        EXPECT_EQ(report["scene"], "Level_Champ2");
        // The field is present because this run asks for it with the last argument of Autoplay.
        // Its value differs between machines, so only its sign is checked.
        ASSERT_TRUE(report.contains("residentKiB"));
        EXPECT_GT(report["residentKiB"].get<long long>(), 0);
    }
}

// At level 8 the invitation to the first tournament covers the home; with the entry free it can only be left by
// joining, so the pilot plays the championship first and then the level, both started from the home.
TEST(Autoplay, AtTheInvitationThePilotJoinsTheTournamentThenPlaysTheLevel) {
    const arena::UserSetting before = OldUser(7);
    const AutoplayRun run = Autoplay(before, 2, 3);
    ASSERT_EQ(run.Status, 0);
    ASSERT_EQ(run.Reports.size(), 2u) << run.Out;
    EXPECT_EQ(run.Reports[0]["mode"], "Championships");
    EXPECT_EQ(run.Reports[0]["champLevel"], 0);
    EXPECT_EQ(run.Reports[1]["mode"], "Level");
    // The championship in between must not move the level: the second match is still level 7, as
    // in the starting record.
    EXPECT_EQ(run.Reports[1]["logicLevel"], before.LogicLevelId);
    ASSERT_TRUE(run.UserAfter.has_value());
    EXPECT_EQ(run.UserAfter->JoinChampCount, 1);
    EXPECT_EQ(run.UserAfter->TournamentRecords.size(), 1u);
}

TEST(Autoplay, SameSeedGivesTheSameReports) {
    // Seed 11 and two matches on forced level 0. The raw output is compared rather than parsed
    // values, so a change in one digit or in the order of fields is enough to fail.
    const AutoplayRun first = Autoplay(OldUser(0), 2, 11, 0);
    const AutoplayRun second = Autoplay(OldUser(0), 2, 11, 0);
    // Asserted before the comparison, because two empty outputs would be equal as well.
    ASSERT_EQ(first.Reports.size(), 2u) << first.Out;
    EXPECT_EQ(first.Out, second.Out);
    // The forced level is played again after a win.
    EXPECT_EQ(first.Reports[1]["logicLevel"], 0);
    // Memory is only reported when asked for: it would make equal runs differ.
    EXPECT_FALSE(first.Reports[0].contains("residentKiB"));
}

TEST(ResidentMemory, ReadsTheVmRSSLineOrNothing) {
    struct Case {
        std::string Status;
        std::optional<long long> KiB;
    };
    // The first row puts VmRSS between similar lines to show that neither VmPeak nor RssAnon is
    // taken for it. A value with no digits, with a letter after them (12x) or too large for long
    // long gives nothing, rather than zero or the part that could be read.
    const std::vector<Case> cases = {
        {"Name:\tarena\nVmPeak:\t  900 kB\nVmRSS:\t  123456 kB\nRssAnon:\t 1 kB\n", 123456},
        {"VmRSS: 7 kB", 7},
        {"Name:\tarena\nVmSize:\t 10 kB\n", std::nullopt},
        {"VmRSS:\t kB\n", std::nullopt},
        {"VmRSS:\t12x kB\n", std::nullopt},
        {"VmRSS:\t99999999999999999999999 kB\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arena::ParseResidentKiB(c.Status), c.KiB) << c.Status;
    }
    // Measures the test process itself, whose size varies, so a positive number is all that can be
    // asked.
    const std::optional<long long> self = arena::ReadResidentKiB();
    ASSERT_TRUE(self.has_value());
    EXPECT_GT(*self, 0);
}

TEST(Autoplay, FreshUserPlaysTheTutorialThenTheFirstLevel) {
    const AutoplayRun run = Autoplay(std::nullopt, 2, 1);
    ASSERT_EQ(run.Reports.size(), 2u) << run.Out;
    EXPECT_EQ(run.Reports[0]["mode"], "Guide");
    EXPECT_EQ(run.Reports[0]["scene"], "Level_Guide");
    // The second match depends on the first: a won tutorial leads on to a level, any other result
    // brings the tutorial again. Reading the result here lets the test hold either way.
    const bool won = run.Reports[0]["result"] == "Success";
    EXPECT_EQ(run.Reports[1]["mode"], won ? "Level" : "Guide");
    EXPECT_EQ(run.Finishes, 2);
}

// The tutorial is every new player's first match: the default pilot, deciding as a rival of its rung does, wins it.
TEST(Autoplay, ThePilotWinsTheTutorial) {
    // Each seed starts with a new player, so a single lucky match cannot carry the test.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const AutoplayRun run = Autoplay(std::nullopt, 1, seed);
        ASSERT_EQ(run.Reports.size(), 1u) << run.Out;
        EXPECT_EQ(run.Reports[0]["mode"], "Guide");
        EXPECT_EQ(run.Reports[0]["result"], "Success") << "seed " << seed;
        EXPECT_EQ(run.Finishes, 1) << "seed " << seed;
    }
}

// XDG_DATA_HOME pointed at a fresh folder for one test: the default data folder of a run without --data-dir.
class DefaultDataFolder {
public:
    // Remembers whether the variable existed as well as its value, since unset and set to nothing
    // must be restored differently. The value is copied into a string because a later setenv may
    // invalidate the pointer from getenv. The change affects the whole process, so create this
    // object before asking for the default folder.
    DefaultDataFolder() {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_Had = old != nullptr;
        m_Old = old != nullptr ? old : "";
        m_Root = fs::temp_directory_path() / ("arena-xdg-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        ::setenv("XDG_DATA_HOME", m_Root.c_str(), 1);
    }
    // Puts the variable back as it was, then removes the folder. The error code matters here: an
    // exception leaving a destructor would end the process.
    ~DefaultDataFolder() {
        if (m_Had) {
            ::setenv("XDG_DATA_HOME", m_Old.c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }
    // Asks the store for the folder, so the tests assume nothing about the path it builds below
    // m_Root.
    fs::path Folder() const { return platform::SettingsStore::DefaultDataDirectory(); }

private:
    fs::path m_Root;
    std::string m_Old;
    bool m_Had = false;
};

// Runs the app on a copy of the caller's options, overwriting the ones set below. Unlike Autoplay
// it leaves DataDir alone and creates or removes no folder; that is up to the caller. The optional
// results are filled while the app and the log capture still exist, and null skips them.
int RunArena(arena::ArenaOptions options, std::string& out, arena::UserSetting* userAfter = nullptr,
             std::vector<platform::LogEntry>* logs = nullptr) {
    platform::LogCapture log;
    options.Headless = true;
    options.Autoplay = true;
    options.SeedGiven = true;
    options.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
    std::ostringstream stream;
    arena::ArenaApp app(options, stream);
    const int status = app.Run();
    out = stream.str();
    if (userAfter != nullptr) {
        *userAfter = app.User().Data();
    }
    if (logs != nullptr) {
        *logs = log.Entries();
    }
    return status;
}

TEST(Autoplay, ForcedLevelWithoutADataFolderLeavesThePlayersOwnRecord) {
    DefaultDataFolder data;
    {
        // The stored record stands at level 31, so a report of level 0 can only come from the
        // forced row.
        platform::SettingsStore store(data.Folder());
        store.SetJson(arena::UserComponent::SettingKey, arena::UserSettingToJson(OldUser(31)));
        ASSERT_TRUE(store.Save());
    }
    const fs::path file = data.Folder() / platform::SettingsStore::FileName;
    // Reads in binary so that the comparison is byte for byte. A missing file would read as an
    // empty string, which is why the save above is asserted.
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string before = read(file);
    for (const bool champ : {false, true}) {
        // DataDir stays unset: that is the case under test. Both kinds of forced row run against
        // the same folder, one after the other.
        arena::ArenaOptions options;
        options.Seed = 3;
        options.Matches = 1;
        if (champ) {
            options.Champ = 1;
        } else {
            options.Level = 0;
        }
        std::string out;
        arena::UserSetting after;
        EXPECT_EQ(RunArena(options, out, &after), 0) << out;
        // The forced match was played on the record in memory.
        EXPECT_NE(out.find(champ ? R"("mode":"Championships")" : R"("logicLevel":0)"), std::string::npos) << out;
        EXPECT_EQ(read(file), before) << "the player's record was written";
        // A backup file would be a trace of a save even where the record's content came out the
        // same.
        EXPECT_FALSE(fs::exists(data.Folder() / (std::string(platform::SettingsStore::FileName) + ".bak")));
    }
}

TEST(Autoplay, ForcedRowsTheTablesLackStopTheRunWithTheCommandLineStatus) {
    const fs::path dir = fs::temp_directory_path() / ("arena-autoplay-bad-row-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    struct Case {
        std::optional<int> Level;
        std::optional<int> Champ;
        std::string Message;
        // The cases about a level or championship keep this default, so that the row under test is
        // the only wrong one.
        int Pilot = 1006;
    };
    // Each message is compared as a prefix. The first stops before the table's last id, so adding
    // levels does not break it. Pilot 4242 is missing from its table, whereas 1000 is there but
    // refused as the local player.
    const std::vector<Case> cases = {
        {2147483647, std::nullopt,
         "arena: Option '--level' names row 2147483647, which the Level table does not have (its ids run from -1 to "},
        {std::nullopt, 99, "arena: Option '--champ' names row 99, which the ChampionShipLevel table does not have"},
        {0, std::nullopt, "arena: Option '--pilot' names row 4242, which the Player table does not have", 4242},
        {0, std::nullopt,
         "arena: Option '--pilot' names Player row 1000, the local player, not a rung of the rival ladder.", 1000},
    };
    for (const Case& c : cases) {
        arena::ArenaOptions options;
        options.Level = c.Level;
        options.Champ = c.Champ;
        options.PilotProfile = c.Pilot;
        options.DataDir = dir.string();
        std::string out;
        std::vector<platform::LogEntry> logs;
        // Status 2 together with empty output means the run stopped before it reported a match.
        EXPECT_EQ(RunArena(options, out, nullptr, &logs), 2);
        EXPECT_TRUE(out.empty()) << out;
        bool found = false;
        for (const platform::LogEntry& entry : logs) {
            // Only an entry of level Error that starts with the message counts; other log lines
            // may surround it.
            found = found || (entry.Level == platform::LogLevel::Error && entry.Text.rfind(c.Message, 0) == 0);
        }
        EXPECT_TRUE(found) << c.Message;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(JoystickDriver, PressesAtTheCentreDragsAndReleases) {
    std::vector<std::string> events;
    const auto pressed = platform::VirtualJoystick::OnPressed.Add(
        [&](const glm::vec2& d) { events.push_back("press " + std::to_string(d.x) + "," + std::to_string(d.y)); });
    const auto dragged = platform::VirtualJoystick::OnDragged.Add(
        [&](const glm::vec2& d) { events.push_back("drag " + std::to_string(d.x) + "," + std::to_string(d.y)); });
    const auto released = platform::VirtualJoystick::OnReleased.Add(
        [&](const glm::vec2& d) { events.push_back("release " + std::to_string(d.x) + "," + std::to_string(d.y)); });
    {
        arena::JoystickDriver driver;
        // The first steer gives two events, a press at the centre and a drag; the next, with the
        // stick held, gives only a drag. Steering with nothing releases, and the Release after it
        // finds nothing held and must add no event. The last steer is therefore a second press.
        driver.Steer(glm::vec2(1.0f, 0.0f));
        driver.Steer(glm::vec2(0.0f, 1.0f));
        driver.Steer(std::nullopt);
        driver.Release();
        driver.Steer(glm::vec2(-1.0f, 0.0f));
        EXPECT_EQ(driver.Presses(), 2);
    }
    // These events are static and outlive the test, while the handlers refer to its local vector.
    // Left registered, they would write to a dead object at the next stick event.
    platform::VirtualJoystick::OnPressed.Remove(pressed);
    platform::VirtualJoystick::OnDragged.Remove(dragged);
    platform::VirtualJoystick::OnReleased.Remove(released);
    const std::vector<std::string> expected = {"press 0.000000,0.000000", "drag 1.000000,0.000000",
                                               "drag 0.000000,1.000000", "release 0.000000,0.000000",
                                               "press 0.000000,0.000000", "drag -1.000000,0.000000",
                                               // Going out of scope lets go of the stick.
                                               "release 0.000000,0.000000"};
    EXPECT_EQ(events, expected);
}

}  // namespace
