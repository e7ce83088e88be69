/*
 * Checks that analysis events fired through the event pool reach the analytics service as
 * progression calls, and that the hub's own level calls do the same. The fixture tests start with
 * a hub that already exists and has one provider; the recording service turns each call into a
 * line of text to compare. After Fire the queue is run with Update before results are read, while
 * FireNow is checked straight away. The last three tests use no fixture.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "analytics/DesktopSocialSDK.h"
#include "analytics/GameAnalyticsProvider.h"
#include "analytics/SocialSDKInitializer.h"

namespace arena::testing {
namespace {

TEST_F(AnalyticsWorld, AnalysisEventsBecomeProgressionEvents) {
    ASSERT_NE(KivGameAnalytics::instance, nullptr);
    EXPECT_EQ(KivGameAnalytics::AnalyticsProviders.size(), 1u);
    EXPECT_EQ(Service->Initializations, 1);
    Events.Fire(this, AnalysisEvent::Create(AnalysisEnum::GameStart, "Level12"));
    Events.Fire(this, AnalysisEvent::Create(AnalysisEnum::GameSuccess, "Level12"));
    Events.Fire(this, AnalysisEvent::Create(AnalysisEnum::GameFail, "Champ2"));
    // An event of kind None must leave no trace: four events go in, three lines come out.
    Events.Fire(this, AnalysisEvent::Create(AnalysisEnum::None, "Level12"));
    Events.Update();
    EXPECT_EQ(Service->Sent, (std::vector<std::string>{"Start Level12 0", "Complete Level12 0", "Fail Champ2 0"}));
}

TEST_F(AnalyticsWorld, LevelCallsPassEveryProgressionAndTheScore) {
    KivGameAnalytics& hub = *KivGameAnalytics::instance;
    hub.LevelStart("World1", 5);
    hub.LevelStart("World1", "Level2", 6);
    hub.LevelStart("World1", "Level2", "Wave3", 7);
    // Short distinct names and a different score per call make a dropped or swapped argument
    // visible in the joined text.
    hub.LevelSuccess("a", 1);
    hub.LevelSuccess("a", "b", 2);
    hub.LevelSuccess("a", "b", "c", 3);
    hub.LevelFail("a", 4);
    hub.LevelFail("a", "b", 5);
    hub.LevelFail("a", "b", "c", 6);
    EXPECT_EQ(Service->Sent, (std::vector<std::string>{"Start World1 5", "Start World1 Level2 6",
                                                       "Start World1 Level2 Wave3 7", "Complete a 1", "Complete a b 2",
                                                       "Complete a b c 3", "Fail a 4", "Fail a b 5", "Fail a b c 6"}));
}

TEST_F(AnalyticsWorld, SecondInitKeepsTheFirstHub) {
    KivGameAnalytics* first = KivGameAnalytics::instance;
    // Hub, service and provider count must stay as the first Init left them, so one event gives
    // one line, not two.
    KivGameAnalytics::Init(std::make_unique<RecordingAnalyticsService>());
    EXPECT_EQ(KivGameAnalytics::instance, first);
    EXPECT_EQ(KivGameAnalytics::Service(), Service);
    EXPECT_EQ(KivGameAnalytics::AnalyticsProviders.size(), 1u);
    Events.FireNow(this, AnalysisEvent::Create(AnalysisEnum::GameStart, "Level1"));
    EXPECT_EQ(Service->Sent.size(), 1u);
}

TEST_F(AnalyticsWorld, DisabledHubStopsListening) {
    KivGameAnalytics::instance->OnDisable();
    Events.FireNow(this, AnalysisEvent::Create(AnalysisEnum::GameStart, "Level1"));
    EXPECT_TRUE(Service->Sent.empty());
    // Start subscribes the hub again. The size of 1 also shows that the event fired while disabled
    // is not delivered late.
    KivGameAnalytics::instance->Start();
    Events.FireNow(this, AnalysisEvent::Create(AnalysisEnum::GameStart, "Level1"));
    EXPECT_EQ(Service->Sent.size(), 1u);
}

TEST_F(AnalyticsWorld, ShutdownLeavesNothingSubscribed) {
    KivGameAnalytics::Shutdown();
    EXPECT_EQ(KivGameAnalytics::Service(), nullptr);
    EXPECT_EQ(Events.Count(AnalysisEvent::EventId()), 0);
    // No expectation follows: the call only has to return with no listener left.
    Events.FireNow(this, AnalysisEvent::Create(AnalysisEnum::GameStart, "Level1"));
}

TEST(KivGameAnalyticsAlone, NoServiceIsLoggedAndHarmless) {
    platform::LogCapture logs;
    GameEntry::Reset();
    platform::EventPool events;
    // Event points at a local pool, so Shutdown and the final Reset both run before the pool goes
    // out of scope.
    GameEntry::Event = &events;
    KivGameAnalytics::Init(nullptr);
    KivGameAnalytics::instance->LevelStart("Level1", 0);
    EXPECT_TRUE(logs.ContainsText("no analytics service"));
    KivGameAnalytics::Shutdown();
    GameEntry::Reset();
}

TEST(AnalysisEvent, ClearResets) {
    auto e = AnalysisEvent::Create(AnalysisEnum::GameFail, "Level3");
    e->Clear();
    EXPECT_EQ(e->analysisEnum, AnalysisEnum::None);
    EXPECT_EQ(e->CachedDataStr, "");
}

TEST(SocialSDK, InitialisationLogs) {
    platform::LogCapture logs;
    DesktopSocialSDK sdk;
    SocialSDKInitializer::Initialize(sdk);
    sdk.SetGameShown(false);
    EXPECT_EQ(logs.Count("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'"), 1);
    EXPECT_EQ(logs.Count("Is game shown: False"), 1);
}

}  // namespace
}  // namespace arena::testing
