/*
 * Runs the whole game in a TestWorld and checks the home screen and the ad corner of the match
 * screen. StartAtHome starts a game with a prepared user record and waits until the home lies over
 * the loaded level; StartGroupBLevel goes on into a match with chosen A/B settings. Tests then
 * press buttons by name and compare labels, the game state, log entries and the calls recorded by
 * the desktop plug-in. Those records add up over a whole run, so later checks compare with a count
 * taken before.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ads/ADManager.h"
#include "ads/ADTipsComponent.h"
#include "ads/AdTipsEvent.h"
#include "analytics/ABTestHelper.h"
#include "analytics/DesktopAnalyticsService.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "sdk/DesktopSDKPlugin.h"
#include "support/TestWorld.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/HomeForm.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// Level row 10 is displayed as level 11: far enough for the home to open over the loaded match.
constexpr int kHomeLevel = 10;

// Defaults to a user who has a castle, which makes the home open on the map with its battle
// button.
UserSetting HomeUser(int logicLevel = kHomeLevel, int castleLevel = 1, int gold = 1234) {
    UserSetting user = TestWorld::UserAtLevel(logicLevel);
    user.CastleLevel = castleLevel;
    user.GoldCount = gold;
    return user;
}

bool StartAtHome(TestWorld& world, const UserSetting& user) {
    WorldSetup setup;
    setup.User = user;
    // The home opens some time after the level reaches Loaded, so the state is awaited first and
    // the form separately.
    if (!world.Start(setup) || !world.WaitForState(GameState::Loaded)) {
        return false;
    }
    return world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens");
}

std::string TextOf(TestWorld& world, const char* name) {
    platform::GameObject* object = world.FindUI(name);
    platform::Text* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
    // The marker carries the name that was looked for, so a failed comparison tells which label
    // was missing.
    return text != nullptr ? text->GetText() : "<no text '" + std::string(name) + "'>";
}

int CallsOf(TestWorld& world, const std::string& method) {
    int count = 0;
    for (const auto& call : world.Game().Services().Plugin()->Calls()) {
        // A match adds 1 and any other call 0. The total covers all calls recorded so far, not
        // those since the last check.
        count += call.Method == method;
    }
    return count;
}

// Null when the home is not shown or has no such menu.
HomeBottomMenu* Menu(TestWorld& world) {
    platform::GameObject* home = world.FindUI("HomeForm");
    return home != nullptr ? home->GetComponentInChildren<HomeBottomMenu>() : nullptr;
}

TEST(HomeFormTest, OpensOverTheLoadedLevelWithTheLevelNumberAndTheGold) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, HomeUser()));
    EXPECT_EQ(world.State(), GameState::Loaded);
    EXPECT_EQ(TextOf(world, "LevelLable"), "Level 11");
    EXPECT_EQ(TextOf(world, "GoldLable"), "1234");
    // The settings panel and the compliance corner are part of it; the search notice waits for the battle.
    EXPECT_NE(world.FindUI("SettingUI"), nullptr);
    EXPECT_NE(world.FindUI("privacyBtn"), nullptr);
    EXPECT_EQ(world.FindUI("SearchDialog"), nullptr);
}

// The home opens on the map (with the battle button) at level 6 or once a castle stands, else on the base.
TEST(HomeFormTest, OpensOnTheMapOrTheBaseByLevelAndCastle) {
    struct Case {
        int LogicLevel;
        int Castle;
        bool Map;
    };
    // Row numbers are one below the displayed level. Row 5 is level 6 and opens the map without a
    // castle; row 4 is level 5 and opens the base. Row 10 without a castle opens the base as well,
    // so the rule means exactly level 6 and not every level from there on.
    const Case cases[] = {{kHomeLevel, 0, false}, {kHomeLevel, 2, true}, {5, 0, true}, {4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level row " + std::to_string(c.LogicLevel) + ", castle " + std::to_string(c.Castle));
        // A new world for each case, since the choice is made when the home opens.
        TestWorld world;
        ASSERT_TRUE(StartAtHome(world, HomeUser(c.LogicLevel, c.Castle)));
        world.Run(0.5);
        HomeBottomMenu* menu = Menu(world);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(world.FindUI("MapBattleButton") != nullptr, c.Map);
        EXPECT_EQ(menu->CurrentButton(), c.Map ? menu->MapButton : menu->BaseButton);
        // The castle object belongs to the base page, so it must be shown exactly when the battle
        // button is not.
        EXPECT_EQ(world.FindUI("Castle") != nullptr, !c.Map);
    }
}

TEST(HomeFormTest, TheMapTabBringsTheBattleButtonAndTheBaseTabTakesItAway) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, HomeUser(kHomeLevel, 0)));
    world.Run(0.5);
    // The record has no castle, so the home starts on the base; without this check the press on
    // the map tab could prove nothing.
    ASSERT_EQ(world.FindUI("MapBattleButton"), nullptr);
    ASSERT_TRUE(world.PressButton("MapButton"));
    world.Run(0.5);
    EXPECT_NE(world.FindUI("MapBattleButton"), nullptr);
    EXPECT_NE(world.FindUI("SelectedBackground"), nullptr);
    ASSERT_TRUE(world.PressButton("BaseButton"));
    world.Run(0.5);
    EXPECT_EQ(world.FindUI("MapBattleButton"), nullptr);
    EXPECT_EQ(Menu(world)->CurrentButton(), Menu(world)->BaseButton);
}

TEST(HomeFormTest, ADoublePressOnTheBattleButtonStartsTheMatchOnce) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, HomeUser()));
    world.Run(0.5);
    int loadForms = 0;
    platform::UIManager& ui = world.Game().UI();
    // Counts load forms as they open, because one that came and went between two checks would be
    // missed by looking at the screen.
    const auto opened = ui.OpenUIFormSuccess.Add([&loadForms](const platform::OpenUIFormSuccessArgs& e) {
        loadForms += e.Form.UIFormAssetName() == "LoadForm";
    });
    ASSERT_TRUE(world.PressButton("MapBattleButton"));
    ASSERT_TRUE(world.PressButton("MapBattleButton"));
    // The rivals are searched for first: the home stays, the players are not in yet.
    EXPECT_NE(world.FindUI("SearchDialog"), nullptr);
    // One second is within the search for rivals: the match must not have begun to load yet.
    world.Run(1.0);
    EXPECT_EQ(world.State(), GameState::Loaded);
    EXPECT_EQ(loadForms, 0);
    EXPECT_TRUE(world.WaitForState(GameState::Start));
    // The handler refers to a local counter, so it is removed before that counter goes out of
    // scope.
    ui.OpenUIFormSuccess.Remove(opened);
    EXPECT_EQ(loadForms, 1);
    EXPECT_EQ(world.FindUI("HomeForm"), nullptr);
    // The double press has to be stopped at the button; this message would mean that the second
    // call got further.
    EXPECT_FALSE(world.Log().ContainsText("second call was ignored"));
}

TEST(HomeFormTest, TheShopOpensFromTheHomeAndItsCloseButtonReturnsThere) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, HomeUser()));
    ASSERT_TRUE(world.PressButton("ShopButton"));
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("ShopForm") != nullptr; }, "the shop opens"));
    world.Run(0.5);
    platform::GameObject* shop = world.FindUI("ShopForm");
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->GetTransform().Find("Title"), nullptr);
    // Searched inside the shop, since the home has a label of the same name that FindUI could
    // return.
    const platform::Transform* gold = shop->GetTransform().Find("GoldLable");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetGameObject().GetComponent<platform::Text>()->GetText(), "1234");
    ASSERT_TRUE(world.PressButton("CloseBtn"));
    // The shop is gone right after the press, with no frame in between.
    EXPECT_EQ(world.FindUI("ShopForm"), nullptr);
    EXPECT_NE(world.FindUI("HomeForm"), nullptr);
    EXPECT_EQ(world.State(), GameState::Loaded);
    // And again: the form is reused.
    ASSERT_TRUE(world.PressButton("ShopButton"));
    EXPECT_TRUE(world.RunUntil([&] { return world.FindUI("ShopForm") != nullptr; }, "the shop opens again"));
}

TEST(HomeFormTest, TheGoldCounterFollowsEverySaveOfTheRecord) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, HomeUser()));
    // 1234 + 66 = 1300, and 1300 - 300 = 1000 after the spending below. Each step runs only 0.1 s,
    // so the label has to follow promptly.
    GameEntry::User->AddGold(66);
    world.Run(0.1);
    EXPECT_EQ(TextOf(world, "GoldLable"), "1300");
    EXPECT_TRUE(GameEntry::User->UseGold(300));
    world.Run(0.1);
    EXPECT_EQ(TextOf(world, "GoldLable"), "1000");
}

// The age notice shows by the SDK's age level when it becomes active; a press logs it and opens the alert.
TEST(HomeFormTest, TheAgeNoticeShowsOnlyWithAnAgeLevelAndAPressOpensTheAlert) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, HomeUser()));
    platform::GameObject* home = world.FindUI("HomeForm");
    ASSERT_NE(home, nullptr);
    // Looked up through the home's transform, which also finds the button while it is inactive.
    platform::Transform* age = home->GetTransform().Find("ageTipBtn");
    ASSERT_NE(age, nullptr);
    EXPECT_FALSE(age->GetGameObject().ActiveSelf());

    // Set before the button is switched on, because the level is read at that moment.
    world.Game().Services().Plugin()->Settings().UnderAgeLimitLevel = 3;
    age->GetGameObject().SetActive(true);
    world.Frame();
    ASSERT_TRUE(world.PressButton("ageTipBtn"));
    EXPECT_EQ(world.Log().Count("适龄提示"), 1);
    EXPECT_EQ(CallsOf(world, "showEligibleAgeAlertStatic"), 1);

    world.Game().Services().Plugin()->Settings().UnderAgeLimitLevel = 0;
    // Switched off and on to make the notice read the level again. With level 0 it turns itself
    // off at once, so it is inactive although it was just activated.
    age->GetGameObject().SetActive(false);
    age->GetGameObject().SetActive(true);
    EXPECT_FALSE(age->GetGameObject().ActiveSelf());
}

TEST(HomeFormTest, TheComplianceCornerCallsThePlugIn) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, HomeUser()));
    EXPECT_EQ(world.FindUI("moreGameBtn"), nullptr);  // not the oppo channel
    ASSERT_TRUE(world.PressButton("privacyBtn"));
    ASSERT_TRUE(world.PressButton("userAgreeBtn"));
    EXPECT_EQ(CallsOf(world, "jumpToPrivacyPolicyView"), 1);
    EXPECT_EQ(CallsOf(world, "jumpToUserAgreementView"), 1);
}

// Null once the match screen has closed, which one test uses to wait for the end of the screen.
platform::GameObject* OpenGameForm(TestWorld& world) {
    return world.FindUI("GameForm");
}

// A level match played in interstitial group B (the SDK's A/B channel 2), with the all-time banner or not (the
// remote A/B value "Banner").
bool StartGroupBLevel(TestWorld& world, bool allTimeBanner) {
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(kHomeLevel);
    // A record from before the A/B channel always plays group A.
    setup.User->OldVersionLevelUpCheck = true;
    setup.User->OldVersionLevelUp = false;
    // Puts the remote value in place as a file in the data directory, handed over with the set-up
    // so that it belongs to the start of the game. The stream closes when the function returns.
    setup.Settings = [allTimeBanner](platform::SettingsStore& store) {
        std::ofstream file(store.DataDirectory() / DesktopAnalyticsService::RemoteConfigFileName);
        file << R"({"Banner":")" << (allTimeBanner ? "A" : "B") << R"("})";
    };
    if (!world.Start(setup) || !world.WaitForState(GameState::Loaded)) {
        return false;
    }
    // The channel is changed after the game has loaded, so values cached earlier are out of date.
    // The A/B data is cached anew first and the ad manager's cache is cleared after it, both
    // before the battle button starts the match.
    world.Game().Services().Plugin()->Settings().ABChannelId = 2;
    ABTestHelper::Instance().CachedABTestData();
    ADManager::Instance().ClearAllCached();
    world.Run(0.5);
    world.PressBattle();
    return world.WaitForState(GameState::Start);
}

// Group B counts down 30 s to each in-match interstitial: the corner shows the seconds left and fills its ring.
TEST(MatchAdTipsTest, TheCountdownShowsAndFillsWithTheTimedInterstitial) {
    TestWorld world;
    ASSERT_TRUE(StartGroupBLevel(world, true));
    platform::GameObject* form = OpenGameForm(world);
    ASSERT_NE(form, nullptr);
    auto* tips = form->GetComponentInChildren<ADTipsComponent>();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->ADNode, nullptr);
    EXPECT_FALSE(tips->ADNode->ActiveSelf());
    // Half a second past the fifth tick, so the reading does not fall on the edge between two
    // values: 30 - 5 = 25 seconds left.
    world.Run(5.5);
    EXPECT_TRUE(tips->ADNode->ActiveSelf());
    ASSERT_NE(tips->CountDownLable, nullptr);
    EXPECT_EQ(tips->CountDownLable->GetText(), "25");
    ASSERT_NE(tips->FilledImage, nullptr);
    // Five of 30 seconds fill a sixth of the ring. The tolerance of 0.02 is less than one second's
    // share of 1/30, so a ring one tick off would fail.
    EXPECT_NEAR(tips->FilledImage->FillAmount, 5.0f / 30.0f, 0.02f);
    // A tick straight from the pool is shown the same way.
    GameEntry::Event->FireNow(nullptr, AdTipsEvent::Create(20, 15));
    EXPECT_EQ(tips->CountDownLable->GetText(), "5");
}

// Without the all-time banner, a match is played without one: the banner comes back when the screen closes and
// goes when the next one opens.
TEST(MatchAdTipsTest, TheButtonHomeRequestsTheInterstitialAndTheBannerFollowsTheScreen) {
    TestWorld world;
    ASSERT_TRUE(StartGroupBLevel(world, false));
    EXPECT_GE(CallsOf(world, "hideBanner"), 1);
    // Starting values for both counters, as the banner may have been shown or hidden before this
    // point.
    const int hides = CallsOf(world, "hideBanner");
    const int shows = CallsOf(world, "showBanner");
    ASSERT_TRUE(world.PressButton("BackHomeBtn"));
    EXPECT_EQ(world.Log().Count("HomeBtnClick Inter"), 1);
    EXPECT_EQ(CallsOf(world, "showInters"), 1);
    EXPECT_TRUE(world.RunUntil([&] { return OpenGameForm(world) == nullptr; }, "the screen closes"));
    // Exactly one show for the closing screen; a second one would mean that two places bring the
    // banner back.
    EXPECT_EQ(CallsOf(world, "showBanner"), shows + 1);

    ASSERT_TRUE(world.WaitForState(GameState::Loaded));
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens again"));
    world.Run(0.5);
    // Plays a second match in the same world to show that the banner is hidden for each match and
    // not just for the first.
    world.PressBattle();
    ASSERT_TRUE(world.WaitForState(GameState::Start));
    EXPECT_EQ(CallsOf(world, "hideBanner"), hides + 1);
}

}  // namespace
}  // namespace arena::testing
