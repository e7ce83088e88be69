/*
 * Runs DesktopAnalyticsService against real files: events go out as JSON lines, remote switches
 * come in from a config file. Game code talks to the hub or to GANewDesignEvent, the service
 * numbers and writes each event, and ABTestHelper reads its switches back through the same hub.
 * The service must be initialised before it accepts events. Further tests cover broken config, a
 * folder that can't be created and rotation at a size limit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "AnalyticsFixture.h"
#include "analytics/ABTestHelper.h"
#include "analytics/DesktopAnalyticsService.h"
#include "analytics/GANewDesignEvent.h"

namespace arena::testing {
namespace {

// parse throws on a line that is not complete JSON, so a torn or half-written line fails the
// calling test by itself.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The service may not have been started yet, so the data folder can't be taken for granted.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The desktop service behind the hub, as the game runs it.
class DesktopAnalytics : public AnalyticsWorld {
protected:
    void SetUp() override {
        AnalyticsWorld::SetUp();
        // The base fixture's service has to leave the hub before the desktop one can take its
        // place.
        KivGameAnalytics::Shutdown();
        m_Owned = std::make_unique<DesktopAnalyticsService>(Store->DataDirectory());
        Desktop = m_Owned.get();
    }
    // The hub takes the service over.
    void Start() { KivGameAnalytics::Init(std::move(m_Owned)); }

    // Stays usable after Start, when the hub owns the service; it must not be used once the hub
    // has shut down.
    DesktopAnalyticsService* Desktop = nullptr;

private:
    // Empty after Start, which may therefore be called only once per test. Without Start the
    // service stays uninitialised, which the dropped-event test relies on.
    std::unique_ptr<DesktopAnalyticsService> m_Owned;
};

TEST_F(DesktopAnalytics, EachEventIsOneJsonLineInTheDataFolder) {
    Start();
    Events.FireNow(this, AnalysisEvent::Create(AnalysisEnum::GameStart, "Level3"));
    GANewDesignEvent::Instance().GameFinshInsertShow(GameFinish::Tied);
    GANewDesignEvent::Instance().LevelPlayTime(61.5f);
    // The byte 0xff is not valid UTF-8, and nlohmann's dump throws on that by default, so the
    // writer has to cope with it. The quote in the second name checks the escaping.
    KivGameAnalytics::instance->LevelFail("Champ\xff", "Round\"2", 4);

    EXPECT_EQ(Desktop->EventsPath(), Store->DataDirectory() / "analytics.jsonl");
    const auto lines = ReadLines(Desktop->EventsPath());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              nlohmann::json::parse(
                  R"({"seq":1,"category":"progression","status":"Start","progression":["Level3"],"score":0})"));
    // The whole object is compared, so a design event without a value must not write a value field
    // at all.
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"seq":2,"category":"design","eventId":"FailInsertShow3"})"));
    EXPECT_EQ(lines[2]["value"], 61.5);
    EXPECT_EQ(lines[3]["progression"][1], "Round\"2");
    EXPECT_EQ(Desktop->WrittenCount(), 4u);
}

TEST_F(DesktopAnalytics, RemoteConfigFeedsTheSwitches) {
    WriteFile(Desktop->RemoteConfigPath(), R"({"CollisionAB":"A","Banner":"B","FallCount":1,"ViewPort":null})");
    Start();
    // Only string values are kept: of the four keys the number and the null are dropped, leaving
    // two. The switch behind "FallCount" then falls back to the asset and is on.
    EXPECT_EQ(Desktop->RemoteConfig().size(), 2u);
    EXPECT_TRUE(Logs.ContainsText("value of 'FallCount' must be a string"));
    ABTestHelper& helper = ABTestHelper::Instance();
    helper.CachedABTestData();
    EXPECT_TRUE(helper.ABTest_CollisionAB());
    EXPECT_FALSE(helper.ABTest_GameBanner());
    EXPECT_TRUE(helper.ABTest_AIFallCount());
}

TEST_F(DesktopAnalytics, BrokenRemoteConfigFallsBackToTheAsset) {
    // Covers text that does not parse as well as valid JSON that is not an object; both must leave
    // the config empty and log the fallback.
    for (const char* text : {"{not json", "[\"A\"]", "", "\"A\""}) {
        SCOPED_TRACE(text);
        WriteFile(Desktop->RemoteConfigPath(), text);
        Logs.Clear();
        Desktop->ReloadRemoteConfig();
        EXPECT_TRUE(Desktop->RemoteConfig().empty());
        EXPECT_TRUE(Logs.ContainsText("using the defaults"));
        EXPECT_EQ(Desktop->GetRemoteConfigsValueAsString("CollisionAB", "B"), "B");
    }
    std::filesystem::remove(Desktop->RemoteConfigPath());
    Logs.Clear();
    Desktop->ReloadRemoteConfig();
    EXPECT_TRUE(Logs.Entries().empty()) << "no file is the normal case";
}

TEST_F(DesktopAnalytics, EventsBeforeStartAreDropped) {
    // Start is not called, so the event is refused with a log line and the file is not even
    // created.
    Desktop->NewDesignEvent("Early");
    EXPECT_TRUE(Logs.ContainsText("event dropped: Early"));
    EXPECT_FALSE(std::filesystem::exists(Desktop->EventsPath()));
}

TEST(DesktopAnalyticsService, UnwritableFolderWarnsOnceAndGoesOn) {
    platform::LogCapture logs;
    const std::filesystem::path blocker = std::filesystem::temp_directory_path() / "arena-analytics-blocker";
    // A plain file in the place of the parent folder makes creating "data" below it fail whatever
    // the user's rights are.
    std::ofstream(blocker) << "a file where the folder should be";
    {
        DesktopAnalyticsService service(blocker / "data");
        service.Initialize();
        service.NewDesignEvent("One");
        service.NewDesignEvent("Two", 2.0f);
        service.NewProgressionEvent(GAProgressionStatus::Start, {"Level1"}, 0);
        EXPECT_EQ(service.WrittenCount(), 0u);
    }
    std::filesystem::remove(blocker);
    int warnings = 0;
    for (const auto& e : logs.Entries()) {
        warnings += e.Text.find("can not be written") != std::string::npos;
    }
    // Three events fail but only one warning may appear, or a long session would flood the log.
    EXPECT_EQ(warnings, 1);
}

TEST(DesktopAnalyticsService, EventsFileIsRotatedAtItsSizeLimit) {
    platform::LogCapture logs;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("arena-analytics-rotate-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    constexpr std::uintmax_t limit = 1000;
    DesktopAnalyticsService service(dir, limit);
    service.Initialize();
    for (int i = 0; i < 100; ++i) {
        service.NewDesignEvent("Event" + std::to_string(i));
    }
    // A line takes about 50 bytes, so 100 events come to some 5000 and the file is rotated several
    // times. The two files hold at most 2000 bytes together, so the oldest events are gone, but
    // the count still includes them.
    EXPECT_EQ(service.WrittenCount(), 100u);
    EXPECT_LE(std::filesystem::file_size(service.EventsPath()), limit);
    ASSERT_TRUE(std::filesystem::exists(service.RotatedEventsPath()));
    EXPECT_LE(std::filesystem::file_size(service.RotatedEventsPath()), limit);
    // Nothing but whole lines on either side of the cut, and the newest event is in the current file.
    const auto current = ReadLines(service.EventsPath());
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back()["eventId"], "Event99");
    EXPECT_FALSE(ReadLines(service.RotatedEventsPath()).empty());
    EXPECT_TRUE(logs.ContainsText("the older events are in"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace arena::testing
