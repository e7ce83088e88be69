/*
 * Plays the tournament from the home screen: entering by the tab or the invitation, free or for a
 * video, then the championship match, its result form and the return to a view with result slots,
 * a progress bar and flying coins. Time comes from a shared clock that the tests move by hand, so
 * they can cross the end of a round, which falls at the player's registration time of day. Gold
 * and results are also read from the saved user, because the reward is paid when the third result
 * is recorded and the view merely shows it. Tests that start the game twice reset the world in
 * between.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdComponent.h"
#include "ads/DesktopNativeDevice.h"
#include "app/launcher/GameServices.h"
#include "core/DataManager.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/DesktopSDKPlugin.h"
#include "support/ResultScreens.h"
#include "support/TestWorld.h"
#include "ui/frontend/CoinUIEntity.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/JoinTournamentComponent.h"
#include "ui/frontend/TournamentComponent.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

using namespace std::chrono;
using TimePoint = system_clock::time_point;

// The starting balance, so a payout reads as kGold plus the reward and an unchanged balance as
// kGold alone.
constexpr int kGold = 500;

// Day 0 is 1 January 2027.
TimePoint At(int day, int hour, int minute) {
    // The day is added as a duration, so it may be negative or run past the month: At(-10, 18, 30)
    // is 18:30 on 22 December 2026.
    return sys_days{year{2027} / 1 / 1} + days{day} + hours{hour} + minutes{minute};
}

// A player past the level where the invitation shows, with a castle (so the home opens on the map), registered at
// 18:30 unless told otherwise.
UserSetting Player(int joined = 0, std::vector<TournamentRecords> records = {}, TimePoint registered = At(-10, 18, 30),
                   int logicLevel = 10) {
    // With joined at 0 the first entry is free, while 1 makes the next one cost a video. Level row
    // 10 is shown as level 11.
    UserSetting user = TestWorld::UserAtLevel(logicLevel);
    user.CastleLevel = 1;
    user.GoldCount = kGold;
    user.JoinChampCount = joined;
    user.TournamentRecords = std::move(records);
    user.RegisterTime = registered;
    return user;
}

class TournamentTest : public ::testing::Test {
protected:
    // The record's clock; tests move it.
    std::shared_ptr<TimePoint> Now = std::make_shared<TimePoint>(At(0, 10, 0));
    TestWorld World;

    // Returns false instead of asserting, so the caller can stop the test. Calling it again in the
    // same test needs a World.Reset first. The last half second lets the newly opened home run
    // some frames before a test touches it.
    bool StartAtHome(const UserSetting& user) {
        WorldSetup setup;
        setup.User = user;
        // The lambda keeps its own copy of the shared pointer and reads the time on each call, so
        // a later change to *Now reaches the running game without a restart.
        setup.Clock = [now = Now] { return *now; };
        if (!World.Start(setup) || !World.WaitForState(GameState::Loaded)) {
            return false;
        }
        if (!World.RunUntil([&] { return World.FindUI("HomeForm") != nullptr; }, "the home opens")) {
            return false;
        }
        World.Run(0.5);
        return true;
    }

    // Looked up anew on every call, because the home goes away during a match and a pointer kept
    // from before would not belong to the new one.
    platform::GameObject* Home() { return World.FindUI("HomeForm"); }
    // Passing true includes inactive children, so the view is found while it is hidden too; the
    // test that closes a hidden view depends on this.
    TournamentComponent* View() {
        return Home() != nullptr ? Home()->GetComponentInChildren<TournamentComponent>(true) : nullptr;
    }
    JoinTournamentComponent* Invitation() {
        return Home() != nullptr ? Home()->GetComponentInChildren<JoinTournamentComponent>(true) : nullptr;
    }
    HomeBottomMenu* Menu() { return Home() != nullptr ? Home()->GetComponentInChildren<HomeBottomMenu>() : nullptr; }
    // FindUI does not return a hidden object, so being found means being visible. This is why the
    // view can be missing here while View() still returns it.
    bool Shown(const char* name) { return World.FindUI(name) != nullptr; }
    std::string TextOf(platform::Text* text) { return text != nullptr ? text->GetText() : "<none>"; }
    OrvSDK::DesktopSDKPlugin& Plugin() { return ResultScreens::Plugin(World); }

    // The half second gives the view time to slide in before its contents are checked or its
    // button is pressed.
    bool OpenTournamentTab() {
        if (!World.PressButton("TournamentButton")) {
            return false;
        }
        World.Run(0.5);
        return Shown("Tournament");
    }

    // Both conditions are needed: an ordinary level also reaches the Start state, and only the
    // game type tells the two apart.
    bool WaitForChampionship() {
        return World.RunUntil(
            [&] { return World.State() == GameState::Start && Game::Instance().GameType == GameType::Championships; },
            "the championship starts", 30.0);
    }

    // Loses the running championship and leaves its fail form for the home.
    bool LoseAndGoHome() {
        Game::Instance().FinishGame(GameFinish::Fail);
        if (!World.RunUntil([&] { return Shown("FailBtn"); }, "the fail form", 15.0) || !World.PressButton("FailBtn")) {
            return false;
        }
        return World.RunUntil([&] { return Home() != nullptr && World.State() == GameState::Loaded; },
                              "the home after the championship", 30.0);
    }

    // Which result each slot shows: 'W', 'L' or '-'.
    std::string Slots() {
        // Builds one character per slot, so a win, a loss and an empty slot read "WL-". A slot
        // showing both marks gives '?', which matches no expected string, and a missing slot
        // returns a marker with its name.
        std::string shown;
        platform::GameObject* view = World.FindUI("Tournament");
        for (const char* name : {"Record1", "Record2", "Record3"}) {
            platform::Transform* slot = view != nullptr ? view->GetTransform().Find(name) : nullptr;
            if (slot == nullptr) {
                return "<no " + std::string(name) + ">";
            }
            const bool win = slot->Find("Win")->GetGameObject().ActiveSelf();
            const bool lose = slot->Find("Lose")->GetGameObject().ActiveSelf();
            shown += win && lose ? '?' : win ? 'W' : lose ? 'L' : '-';
        }
        return shown;
    }

    // Returns -1 when the view or the bar is missing, a value that cannot be mistaken for the
    // empty bar's 0.
    float Progress() {
        platform::GameObject* view = World.FindUI("Tournament");
        platform::Transform* bar = view != nullptr ? view->GetTransform().Find("MatchRecords/Line/Progress") : nullptr;
        return bar != nullptr ? bar->GetGameObject().GetComponent<platform::Image>()->FillAmount : -1.0f;
    }

    std::size_t Coins() { return World.Shown<CoinUIEntity>().size(); }
};

TEST_F(TournamentTest, TheFreeEntryStartsAChampionshipThatReturnsToTheViewWithItsResultSpinning) {
    ASSERT_TRUE(StartAtHome(Player()));
    // A player who has never joined starts with one free entry, which the rest of this test uses
    // up.
    ASSERT_EQ(DataManager::Instance().FreeJoinChampGameCount, 1);
    ASSERT_TRUE(OpenTournamentTab());
    EXPECT_EQ(Menu()->CurrentButton(), Menu()->TournamentButton);
    EXPECT_FALSE(Shown("MapBattleButton"));
    EXPECT_TRUE(Shown("FreeBattleLabel"));
    EXPECT_FALSE(Shown("BattleLabel"));
    EXPECT_FALSE(Shown("VideoIcon"));
    EXPECT_EQ(Slots(), "---");
    EXPECT_FLOAT_EQ(Progress(), 0.0f);
    // From 10:00 to the registration time of 18:30 leaves eight and a half hours.
    EXPECT_EQ(TextOf(View()->CountDownLabel()), "08:30:00");

    ASSERT_TRUE(World.PressButton("Tournament/BattleButton"));
    EXPECT_TRUE(GameEntry::User->Data().LastGameIsTournament);
    EXPECT_EQ(Plugin().Overlay().Kind, OrvSDK::DesktopAdKind::None) << "a free entry plays no video";
    ASSERT_TRUE(WaitForChampionship());
    EXPECT_EQ(GameEntry::User->GetJoinCampCount(), 1);

    ASSERT_TRUE(LoseAndGoHome());
    EXPECT_EQ(Game::Instance().GameType, GameType::Level) << "the next game is a level again";
    World.Run(0.5);
    ASSERT_TRUE(Shown("Tournament")) << "the home comes back on the tournament view";
    EXPECT_EQ(Menu()->CurrentButton(), Menu()->TournamentButton);
    EXPECT_EQ(Slots(), "L--");
    // Each recorded result adds 0.33 to the bar, so a full round ends at 0.99.
    EXPECT_FLOAT_EQ(Progress(), 0.33f);
    // The new result turns twice over two seconds.
    platform::Transform* icon = World.FindUI("Tournament")->GetTransform().Find("MatchRecords/Grid/Record1/Lose/Icon");
    ASSERT_NE(icon, nullptr);
    World.Run(0.5);
    // The first angle is taken while the icon turns and the second after the two seconds have run
    // out, so equal angles would mean that it was not spinning.
    const float turning = icon->LocalEulerAngles().z;
    World.Run(2.0);
    EXPECT_NE(turning, icon->LocalEulerAngles().z);
    EXPECT_EQ(Coins(), 0u) << "one result is no round";
    EXPECT_EQ(GameEntry::User->GoldCount(), kGold);
    // The entry used, the next one asks for a video.
    EXPECT_TRUE(Shown("VideoIcon"));
    EXPECT_TRUE(Shown("BattleLabel"));
    EXPECT_FALSE(Shown("FreeBattleLabel"));
}

// Starts with one entry already used, so the free one is gone. The video is first closed early and
// then watched to its end, and only the second may start a match.
TEST_F(TournamentTest, ALaterEntryStartsOnlyAfterAVideoWatchedToTheEnd) {
    ASSERT_TRUE(StartAtHome(Player(1)));
    ASSERT_TRUE(OpenTournamentTab());
    EXPECT_TRUE(Shown("VideoIcon"));
    EXPECT_TRUE(Shown("BattleLabel"));
    EXPECT_FALSE(Shown("FreeBattleLabel"));

    // Closed early: no entry, and the button offers the video again.
    Plugin().Settings().VideoSeconds = 5.0f;
    ASSERT_TRUE(World.PressButton("Tournament/BattleButton"));
    ASSERT_EQ(Plugin().Overlay().Kind, OrvSDK::DesktopAdKind::RewardedVideo);
    Plugin().CloseShowingAd();
    World.Run(2.0);
    EXPECT_EQ(World.State(), GameState::Loaded);
    EXPECT_FALSE(GameEntry::User->Data().LastGameIsTournament);
    // The closed video is spent, so the button has nothing to play until the next one has loaded.
    ASSERT_TRUE(World.RunUntil([] { return GameEntry::AD->IsVideoReady(); }, "the next video loads", 5.0));

    ASSERT_TRUE(World.PressButton("Tournament/BattleButton"));
    ASSERT_EQ(Plugin().Overlay().Kind, OrvSDK::DesktopAdKind::RewardedVideo);
    // The second press must not count as another entry. The join count checked at the end goes
    // from 1 to 2, not to 3.
    ASSERT_TRUE(World.PressButton("Tournament/BattleButton")) << "pressed again while the video plays";
    // Two of the video's five seconds have passed, so the game must still be at the home.
    World.Run(2.0);
    EXPECT_EQ(World.State(), GameState::Loaded) << "the entry waits for the end of the video";
    ASSERT_TRUE(WaitForChampionship());
    EXPECT_EQ(GameEntry::User->GetJoinCampCount(), 2) << "one entry for one video";
}

// Runs out of videos first, then presses the button. The toast is the only visible effect: no
// match starts, and the saved join count stays at 1.
TEST_F(TournamentTest, WithoutAVideoAPaidEntryShowsTheToastAndChangesNothing) {
    ASSERT_TRUE(StartAtHome(Player(1)));
    ASSERT_TRUE(OpenTournamentTab());
    ResultScreens::UseUpVideos(World);
    ASSERT_FALSE(GameEntry::AD->IsVideoReady());
    ASSERT_TRUE(World.PressButton("Tournament/BattleButton"));
    const auto& toast = World.Game().Services().NativeDevice()->Toasts().Current();
    ASSERT_TRUE(toast.has_value());
    EXPECT_EQ(toast->Text, GameEntry::Localization->GetString("Toast.noVideo"));
    World.Run(2.0);
    EXPECT_EQ(World.State(), GameState::Loaded);
    EXPECT_FALSE(GameEntry::User->Data().LastGameIsTournament);
    EXPECT_TRUE(Shown("Tournament"));
    EXPECT_EQ(World.SavedUser()->JoinChampCount, 1);
}

// The third result pays the round's gold as it is recorded; the view's coins only show it, and a fourth match
// starts a new round.
TEST_F(TournamentTest, TheThirdResultPaysTheRoundRewardOnceAndTheViewOnlyShowsIt) {
    // Both results lie in the round that runs from 18:30 on the day before to 18:30 today, so the
    // clock at 10:00 still counts them. The join count of 0 makes this entry free and keeps videos
    // out of the first match.
    ASSERT_TRUE(StartAtHome(Player(0, {{At(0, 8, 0), true}, {At(0, 9, 0), false}})));
    ASSERT_TRUE(OpenTournamentTab());
    EXPECT_EQ(Slots(), "WL-");
    EXPECT_FLOAT_EQ(Progress(), 0.66f);
    ASSERT_TRUE(World.PressButton("Tournament/BattleButton"));
    ASSERT_TRUE(WaitForChampionship());

    Game::Instance().FinishGame(GameFinish::Fail);
    // A single frame is enough for the result and the gold to reach the save, well before the fail
    // form or the tournament view appears.
    World.Frame();
    ASSERT_EQ(World.SavedUser()->TournamentRecords.size(), 3u);
    EXPECT_EQ(World.SavedUser()->GoldCount, kGold + TournamentRecords::Rewards) << "paid with the third result";
    ASSERT_TRUE(World.RunUntil([&] { return Shown("FailBtn"); }, "the fail form", 15.0));
    ASSERT_TRUE(World.PressButton("FailBtn"));
    ASSERT_TRUE(World.RunUntil([&] { return Shown("Tournament"); }, "the tournament view", 30.0));
    EXPECT_EQ(Slots(), "WLL");
    EXPECT_FLOAT_EQ(Progress(), 0.99f);
    // The order of the two waits matters: waiting for zero coins first would succeed before any
    // had been launched.
    ASSERT_TRUE(World.RunUntil([&] { return Coins() == TournamentComponent::FlyingCoins; }, "the coins fly", 4.0));
    ASSERT_TRUE(World.RunUntil([&] { return Coins() == 0; }, "the coins land", 4.0));
    EXPECT_EQ(GameEntry::User->GoldCount(), kGold + TournamentRecords::Rewards) << "the coins add nothing";

    // The next match: a video entry, and a round of one.
    ASSERT_TRUE(World.RunUntil([] { return GameEntry::AD->IsVideoReady(); }, "a video", 5.0));
    ASSERT_TRUE(World.PressButton("Tournament/BattleButton"));
    ASSERT_TRUE(WaitForChampionship());
    Game::Instance().FinishGame(GameFinish::Success);
    World.Frame();
    // The full round is dropped when the fourth result arrives, so the save holds one record
    // instead of four. One result does not complete a round, so the gold stays the same.
    ASSERT_EQ(World.SavedUser()->TournamentRecords.size(), 1u);
    EXPECT_TRUE(World.SavedUser()->TournamentRecords[0].Win);
    EXPECT_EQ(World.SavedUser()->GoldCount, kGold + TournamentRecords::Rewards);
}

// A tie is recorded as a loss, which is why two earlier wins end up as "WWL". It still fills the
// third slot, so the round is paid like any other.
TEST_F(TournamentTest, TheRoundRewardIsKeptWhenTheGameClosesBetweenTheMatchAndTheView) {
    ASSERT_TRUE(StartAtHome(Player(0, {{At(0, 8, 0), true}, {At(0, 9, 0), true}})));
    ASSERT_TRUE(OpenTournamentTab());
    ASSERT_TRUE(World.PressButton("Tournament/BattleButton"));
    ASSERT_TRUE(WaitForChampionship());
    Game::Instance().FinishGame(GameFinish::Tied);
    World.Frame();
    // Taken before the reset, because the second start is given this user as its save.
    const std::optional<UserSetting> saved = World.SavedUser();
    ASSERT_TRUE(saved.has_value());

    // The app is closed on the result form and started again.
    World.Reset();
    ASSERT_TRUE(StartAtHome(*saved));
    EXPECT_EQ(GameEntry::User->GoldCount(), kGold + TournamentRecords::Rewards);
    EXPECT_FALSE(Shown("Tournament")) << "a fresh start opens on the map";
    ASSERT_TRUE(OpenTournamentTab());
    EXPECT_EQ(Slots(), "WWL");
    // Waits long enough for coins to have appeared. They fly on the return from a match, not when
    // the tab is opened by hand.
    World.Run(3.0);
    EXPECT_EQ(Coins(), 0u) << "the tab shows the round without its animation";
    EXPECT_EQ(World.SavedUser()->GoldCount, kGold + TournamentRecords::Rewards) << "paid once";
}

TEST_F(TournamentTest, ARoundKeepsItsResultsAcrossMidnightUntilTheNextDaysRoundHasBegun) {
    // Registered at 22:00: the round that began at 22:00 on day 0 runs past midnight.
    *Now = At(1, 0, 20);
    // At 00:20 on day 1 the round has run since 22:00 on day 0, so 23:50 and 00:10 both belong to
    // it although the date changed between them. The time left until 22:00 is 21:40.
    ASSERT_TRUE(StartAtHome(Player(1, {{At(0, 23, 50), true}, {At(1, 0, 10), false}}, At(-3, 22, 0))));
    ASSERT_TRUE(OpenTournamentTab());
    EXPECT_EQ(Slots(), "WL-");
    EXPECT_EQ(TextOf(View()->CountDownLabel()), "21:40:00");

    // Past midnight once more, the round that began on day 1 at 22:00 is under way: both results are old.
    ASSERT_TRUE(World.PressButton("MapButton"));
    World.Run(0.5);
    EXPECT_FALSE(Shown("Tournament"));
    *Now = At(2, 0, 10);
    ASSERT_TRUE(OpenTournamentTab());
    EXPECT_EQ(Slots(), "---");
    EXPECT_FLOAT_EQ(Progress(), 0.0f);
    // The old results are removed from the save as well, not just hidden in the slots.
    EXPECT_TRUE(World.SavedUser()->TournamentRecords.empty());
    EXPECT_EQ(TextOf(View()->CountDownLabel()), "21:50:00");
}

// Registered at 18:30: the view counts to today's 18:30, the invitation to the end of the round after.
TEST_F(TournamentTest, TheCountdownsOfTheViewAndTheInvitation) {
    struct Case {
        TimePoint Now;
        const char* View;
        const char* Invitation;
    };
    // At 10:00 the view has 8:30 left until today's 18:30, and the invitation 24 hours more. At
    // 20:00 that time has passed, so the view has moved on to tomorrow's 18:30 and both show
    // 22:30.
    const Case cases[] = {{At(0, 10, 0), "08:30:00", "32:30:00"}, {At(0, 20, 0), "22:30:00", "22:30:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.View);
        *Now = c.Now;
        // Level 8 on the screen: the invitation shows as the home opens.
        ASSERT_TRUE(StartAtHome(Player(0, {}, At(-10, 18, 30), 7)));
        ASSERT_TRUE(Shown("JoinTournament"));
        EXPECT_EQ(TextOf(View()->CountDownLabel()), c.View);
        EXPECT_EQ(TextOf(Invitation()->CountDownLabel()), c.Invitation);
        // It counts down as the clock runs.
        *Now += seconds{61};
        // One frame is enough to refresh the label. The 61 seconds change both the minutes and the
        // seconds, for example from 32:30:00 to 32:28:59.
        World.Frame();
        EXPECT_NE(TextOf(Invitation()->CountDownLabel()), c.Invitation);
        World.Reset();
    }
}

TEST_F(TournamentTest, TheInvitationJoinsForFreeAndCannotBeLeftWhileTheEntryIsFree) {
    ASSERT_TRUE(StartAtHome(Player(0, {}, At(-10, 18, 30), 7)));
    ASSERT_TRUE(Shown("JoinTournament"));
    EXPECT_FALSE(Shown("VideoIcon"));
    // Waits past the three seconds after which the close button appears on a video offer, so its
    // absence here is not a matter of timing.
    World.Run(3.5);
    EXPECT_FALSE(Shown("CloseButton")) << "no way out but joining while the entry is free";
    ASSERT_TRUE(World.PressButton("JoinTournament/BattleButton"));
    EXPECT_FALSE(Shown("JoinTournament"));
    ASSERT_TRUE(WaitForChampionship());
    EXPECT_EQ(GameEntry::User->GetJoinCampCount(), 1);
}

TEST_F(TournamentTest, WithNoFreeEntryTheInvitationOffersAVideoAndItsCloseButtonAfterThreeSeconds) {
    ASSERT_TRUE(StartAtHome(Player(0, {}, At(-10, 18, 30), 7)));
    // The invitation opened with the free entry still there. Closing and showing it again makes it
    // read the count, now zero, and switch to the video offer.
    DataManager::Instance().FreeJoinChampGameCount = 0;
    Invitation()->Close();
    Invitation()->Show();
    EXPECT_TRUE(Shown("VideoIcon"));
    // The two runs stand on either side of the three seconds: no button after 2.5, a button that
    // can be pressed after 3.5.
    World.Run(2.5);
    EXPECT_FALSE(Shown("CloseButton"));
    World.Run(1.0);
    ASSERT_TRUE(World.PressButton("CloseButton"));
    EXPECT_FALSE(Shown("JoinTournament"));
    EXPECT_EQ(World.State(), GameState::Loaded);
    EXPECT_FALSE(GameEntry::User->Data().LastGameIsTournament);
}

TEST_F(TournamentTest, TheTabPressedTwiceShowsTheViewOnceAndCloseAlwaysCallsBack) {
    ASSERT_TRUE(StartAtHome(Player()));
    ASSERT_TRUE(World.PressButton("TournamentButton"));
    // Stops in the middle of the slide. The position keeps rising afterwards, which the later
    // comparison with the halfway value confirms, so a restarted slide would show up as a lower
    // value.
    World.Run(0.15);
    auto* rect = World.FindUI("Tournament")->GetComponent<platform::RectTransform>();
    const float halfway = rect->AnchoredPosition.y;
    ASSERT_TRUE(World.PressButton("TournamentButton"));
    EXPECT_GE(rect->AnchoredPosition.y, halfway) << "the second press does not start the slide again";
    World.Run(0.5);
    const float shown = rect->AnchoredPosition.y;
    EXPECT_GT(shown, halfway);
    EXPECT_TRUE(View()->Showed);

    int called = 0;
    // The callback runs inside Close itself, before any frame, so the count is checked at once
    // while the view is still on its way out.
    View()->Close([&called] { ++called; });
    EXPECT_EQ(called, 1);
    World.Run(0.5);
    EXPECT_FALSE(Shown("Tournament"));
    // The view is hidden by now, yet the callback must still run, or a caller that continues from
    // it would wait forever.
    View()->Close([&called] { ++called; });
    EXPECT_EQ(called, 2) << "also when the view was not shown";
}

}  // namespace
}  // namespace arena::testing
