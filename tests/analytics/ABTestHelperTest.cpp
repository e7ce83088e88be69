/*
 * Tests how ABTestHelper settles its switches. CachedABTestData reads each remote value, with the
 * asset's letter as the default, then takes the SDK channel and lets it override InterAdTime and
 * ChampLevel; the getters return what was cached last. The helper is a singleton, so remote values
 * and channel must be in place before caching, and a later change needs another caching run. The
 * log is part of the tested behaviour, because it shows the values before and after the override.
 */
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "analytics/ABTestHelper.h"

namespace arena::testing {
namespace {

// These are the remote service's keys, which differ from the names in the log: "InterAd" feeds
// InterAdTime and "Banner" feeds GameBanner, for instance.
const char* const kKeys[] = {"CollisionAB", "CScope",  "SCInterval", "FallCount",  "ViewPort",
                             "FRefresh",    "InterAd", "ChampLevel", "Collection", "Banner"};

class ABTestHelperWorld : public AnalyticsWorld {
protected:
    // Sets the channel before caching, because the helper asks for it during that run and not when
    // a getter is called.
    ABTestHelper& Cache(int channel) {
        Plugin->Settings().ABChannelId = channel;
        ABTestHelper& helper = ABTestHelper::Instance();
        helper.CachedABTestData();
        return helper;
    }
};

// Before any caching the switches tested here are on, CollisionAB included, although the asset
// turns that one off once it is read.
TEST_F(ABTestHelperWorld, AllOnBeforeTheFirstCaching) {
    ABTestHelper& helper = ABTestHelper::Instance();
    EXPECT_TRUE(helper.ABTest_CollisionAB());
    EXPECT_TRUE(helper.ABTest_GameBanner());
    EXPECT_EQ(helper.ABTest_InterAdTime(), ABTestEnum::A);
}

TEST_F(ABTestHelperWorld, AssetDefaultsApplyWithoutRemoteValues) {
    ABTestHelper& helper = Cache(0);
    EXPECT_FALSE(helper.ABTest_CollisionAB());  // the asset's B
    EXPECT_TRUE(helper.ABTest_CollectionRange());
    EXPECT_TRUE(helper.ABTest_ShotCheckInterval());
    EXPECT_TRUE(helper.ABTest_AIFallCount());
    EXPECT_TRUE(helper.ABTest_IdleViewPort());
    EXPECT_TRUE(helper.ABTest_FoodsRefresh());
    EXPECT_TRUE(helper.ABTest_ChampLevel());
    EXPECT_TRUE(helper.ABTest_Collection());
    EXPECT_TRUE(helper.ABTest_GameBanner());
}

// The comparison is exact: a lower-case "a" or an "A" with a blank before it counts as off.
// ChampLevel is left out of the checks because channel 2 forces it on whatever the remote value
// is.
TEST_F(ABTestHelperWorld, OnlyAnExactCapitalAIsOn) {
    for (const char* key : kKeys) {
        Service->Remote[key] = "a";
    }
    Service->Remote["CollisionAB"] = "A";
    Service->Remote["Banner"] = " A";
    ABTestHelper& helper = Cache(2);
    EXPECT_TRUE(helper.ABTest_CollisionAB());
    EXPECT_FALSE(helper.ABTest_CollectionRange());
    EXPECT_FALSE(helper.ABTest_ShotCheckInterval());
    EXPECT_FALSE(helper.ABTest_AIFallCount());
    EXPECT_FALSE(helper.ABTest_IdleViewPort());
    EXPECT_FALSE(helper.ABTest_FoodsRefresh());
    EXPECT_FALSE(helper.ABTest_Collection());
    EXPECT_FALSE(helper.ABTest_GameBanner());
}

TEST_F(ABTestHelperWorld, LogsEverySwitchInOrderThenTheChannel) {
    Service->Remote["InterAd"] = "C";
    Service->Remote["ChampLevel"] = "B";
    Cache(1);
    // InterAdTime and ChampLevel appear twice: first with the remote value, then after the channel
    // line with the final one. Channel 1 turns the remote C into A, while ChampLevel stays off
    // both times.
    EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                              "AB key: CollisionAB  value: False",
                              "AB key: CollectionRange  value: True",
                              "AB key: ShotCheckInterval  value: True",
                              "AB key: AIFallCount  value: True",
                              "AB key: IdleViewPort  value: True",
                              "AB key: FoodsRefresh  value: True",
                              "AB key: InterAdTime  value: C",
                              "AB key: ChampLevel  value: False",
                              "AB key: Collection  value: True",
                              "AB key: GameBanner  value: True",
                              "Orv AB ID   1",
                              "AB key: InterAdTime  value: A",
                              "AB key: ChampLevel  value: False",
                          }));
}

struct ChannelCase {
    int Channel;
    ABTestEnum InterAd;
    bool ChampLevel;
};

TEST_F(ABTestHelperWorld, SDKChannelOverridesWhateverTheRemoteSaid) {
    // Channels 0 and 1 both give A and differ only in ChampLevel, which is off for channel 1
    // alone. Channel 2 gives B, and the rest, negative numbers included, give C.
    const ChannelCase cases[] = {
        {0, ABTestEnum::A, true}, {1, ABTestEnum::A, false}, {2, ABTestEnum::B, true},
        {3, ABTestEnum::C, true}, {7, ABTestEnum::C, true},  {-4, ABTestEnum::C, true},
    };
    // Each channel runs against several remote values, an unknown letter among them, to show that
    // the result depends on the channel alone.
    for (const char* remote : {"A", "B", "C", "x"}) {
        Service->Remote["InterAd"] = remote;
        Service->Remote["ChampLevel"] = remote;
        for (const ChannelCase& c : cases) {
            SCOPED_TRACE(std::string(remote) + " channel " + std::to_string(c.Channel));
            ABTestHelper& helper = Cache(c.Channel);
            EXPECT_EQ(helper.ABTest_InterAdTime(), c.InterAd);
            EXPECT_EQ(helper.ABTest_ChampLevel(), c.ChampLevel);
        }
    }
}

TEST_F(ABTestHelperWorld, OldPlayersAreChannelZeroWithoutAskingTheSDK) {
    SetUser(8, true);
    // The SDK is set to channel 1, which would turn ChampLevel off. That it stays on, together
    // with the call check below, proves that channel 0 was used without a request.
    ABTestHelper& helper = Cache(1);
    EXPECT_EQ(helper.ABTest_InterAdTime(), ABTestEnum::A);
    EXPECT_TRUE(helper.ABTest_ChampLevel());
    EXPECT_EQ(Logs.Count("Orv AB ID   0"), 1);
    for (const auto& call : Plugin->Calls()) {
        EXPECT_NE(call.Method, "getABChannelId");
    }
}

TEST_F(ABTestHelperWorld, InterAdLettersAndStrangers) {
    Plugin->Settings().ABChannelId = 0;
    for (const auto& [remote, expected] : std::vector<std::pair<std::string, ABTestEnum>>{{"A", ABTestEnum::A},
                                                                                          {"B", ABTestEnum::B},
                                                                                          {"C", ABTestEnum::C},
                                                                                          {"b", ABTestEnum::A},
                                                                                          {"", ABTestEnum::A}}) {
        Service->Remote["InterAd"] = remote;
        Logs.Clear();
        ABTestHelper::Instance().CachedABTestData();
        // Channel 0 always ends in a second line with A. A remote B is thus logged once as B,
        // while A is logged twice: once as the remote or fallback value and once as the override.
        EXPECT_EQ(Logs.Count("AB key: InterAdTime  value: " + ABTestHelper::Letter(expected)),
                  expected == ABTestEnum::A ? 2 : 1)
            << remote;
    }
}

TEST_F(ABTestHelperWorld, WithoutServiceOrSDKTheDefaultsHold) {
    KivGameAnalytics::Shutdown();
    OrvSDK::OrvSDKManager::Reset();
    ABTestHelper& helper = ABTestHelper::Instance();
    // With no analytics service the default passed in comes back unchanged.
    EXPECT_EQ(helper.GetGAABTestConfig("InterAd", "B"), "B");
    helper.CachedABTestData();
    EXPECT_TRUE(Logs.ContainsText("AB channel 0 is used"));
    EXPECT_EQ(helper.ABTest_InterAdTime(), ABTestEnum::A);
}

TEST(AbTestSettingSo, ParsesLettersAndKeepsDefaultsOtherwise) {
    platform::LogCapture logs;
    const AbTestSettingSo so =
        AbTestSettingSo::Parse(R"({"CollisionAB":"A","InterAdTime":"C","GameBanner":4,"ChampLevel":"b"})", "ab.json");
    EXPECT_EQ(so.CollisionAB, ABTestEnum::A);
    EXPECT_EQ(so.InterAdTime, ABTestEnum::C);
    EXPECT_EQ(so.GameBanner, ABTestEnum::A);
    EXPECT_EQ(so.ChampLevel, ABTestEnum::A);
    EXPECT_TRUE(logs.ContainsText("field 'GameBanner'"));
    EXPECT_TRUE(logs.ContainsText("field 'ChampLevel'"));
    // JSON that is valid but not an object, and a file that does not exist, both give the plain
    // defaults instead of an error.
    EXPECT_EQ(AbTestSettingSo::Parse("[1,2]", "ab.json").CollisionAB, ABTestEnum::B);
    EXPECT_EQ(AbTestSettingSo::Load("/nonexistent/ab.json").CollisionAB, ABTestEnum::B);
}

}  // namespace
}  // namespace arena::testing
