/*
 * Exercises keyboard control of the forms: Escape as Back(), Enter as Submit() and the direction
 * keys as Navigate(), called directly on the FormKeyControl of a TestWorld. Each test builds a
 * world of its own, starts a level, a championship or the home, and waits with RunUntil for the
 * button or form it needs before it sends the next key. Pausing goes through OpenPausePanel, which
 * sends Escape only while the match screen is on top. The effects are read back from UI objects
 * found by name, the pause flag, the match clock and the player positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/players/PlayerEntity.h"
#include "core/TimeManager.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIPointerPress.h"
#include "support/TestWorld.h"
#include "ui/frontend/LoadForm.h"
#include "ui/frontend/UIExtension.h"
#include "ui/match/FormKeyControl.h"

namespace arena::testing {
namespace {

using platform::NavDirection;

// Level row 10: the home opens over the loaded match on the map tab (castle level 2).
constexpr int kHomeLevel = 10;

// A name that is not found counts as not pressable, so this can be polled while a form is still
// opening. Being found is not enough either: the object must also pass the check made with the
// world's pointer router.
bool Pressable(TestWorld& world, const char* name) {
    platform::GameObject* object = world.FindUI(name);
    return object != nullptr && platform::UIPointerPress::CheckPressable(world.Game().UI().Router(), *object) ==
                                    platform::UIPointerPress::Check::Pressable;
}

// Frames without game time passing (Run counts game time, which a paused match does not spend).
void Frames(TestWorld& world, int count) {
    for (int i = 0; i < count; ++i) {
        world.Frame();
    }
}

// Positions come in the order Shown returns the players, so two snapshots compare equal only if
// the same number of players stand at exactly the same places in the same order.
std::vector<glm::vec3> PlayerPositions(TestWorld& world) {
    std::vector<glm::vec3> positions;
    for (PlayerEntity* player : world.Shown<PlayerEntity>()) {
        positions.push_back(player->CachedTransform().Position());
    }
    return positions;
}

// Gives a printable name even when no form is open, so callers can compare it or stream it into a
// message without a null check.
std::string TopFormName(FormKeyControl& keys) {
    const platform::UIForm* top = keys.TopForm();
    return top != nullptr ? top->UIFormAssetName() : std::string("(none)");
}

// Sends Escape to a running match and waits until the panel's resume button can be pressed, not
// merely until the panel exists. Callers wrap it in ASSERT_TRUE, since a false result means that
// the steps after it have no pause panel to work on.
bool OpenPausePanel(TestWorld& world) {
    FormKeyControl& keys = world.Game().FormKeys();
    // Escape acts on whatever is on top, so sent at the wrong moment it would close another form
    // instead of pausing. The failure names that form, and returning false lets the caller stop.
    if (!keys.MatchRunningOnTop()) {
        ADD_FAILURE() << "the match screen is not on top of a running match; the top form is " << TopFormName(keys);
        return false;
    }
    keys.Back();
    return world.RunUntil([&] { return Pressable(world, "ResumeBtn"); }, "the pause panel shows its resume button");
}

bool StartAtHome(TestWorld& world) {
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(kHomeLevel);
    setup.User->CastleLevel = 2;
    // The short circuit matters: the state is waited for only once the world has started.
    if (!world.Start(setup) || !world.WaitForState(GameState::Loaded)) {
        return false;
    }
    // The Loaded state alone does not mean that the home can be used, so the battle button has to
    // become pressable as well.
    return world.RunUntil([&] { return Pressable(world, "MapBattleButton"); }, "the home shows its battle button");
}

// Compares the clock and all player positions before and after a long paused stretch, then again
// after resuming, so both a pause that leaks and a resume that does nothing would fail.
TEST(FormKeysTest, EscapePausesTheMatchClockAndEveryPlayerAndResumeCarriesOn) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(1));
    world.Run(2.5);
    FormKeyControl& keys = world.Game().FormKeys();
    EXPECT_FALSE(keys.TakesDirections()) << "during the match the direction keys steer the player";

    ASSERT_TRUE(OpenPausePanel(world));
    EXPECT_TRUE(GameEntry::Base->IsGamePaused());
    EXPECT_TRUE(keys.TakesDirections()) << "the panel takes the direction keys";
    // Taken once the pause is confirmed, so movement from before it, or while the panel was
    // opening, does not count.
    const int clock = TimeManager::Instance().GetCurGameTime();
    const std::vector<glm::vec3> positions = PlayerPositions(world);
    ASSERT_FALSE(positions.empty());
    // 300 frames, long enough for a clock or a player that still runs to give itself away.
    Frames(world, 5 * 60);
    EXPECT_EQ(TimeManager::Instance().GetCurGameTime(), clock);
    EXPECT_EQ(PlayerPositions(world), positions);
    EXPECT_EQ(world.State(), GameState::Start);

    keys.Submit();  // nothing has the focus: the primary button, resume
    // Checked with no frame run since Submit, so the resume has to happen within the key press and
    // not when the panel has finished closing.
    EXPECT_FALSE(GameEntry::Base->IsGamePaused()) << "the match carries on as the panel starts fading";
    EXPECT_EQ(GameEntry::Base->GameSpeed(), 1.0f);
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("PauseForm") == nullptr; }, "the pause panel closes"));
    world.Run(3.0);
    EXPECT_GT(TimeManager::Instance().GetCurGameTime(), clock);
    EXPECT_NE(PlayerPositions(world), positions);
    EXPECT_FALSE(keys.TakesDirections());
}

TEST(FormKeysTest, EscapeOnThePausePanelResumesAndASecondPauseWorksAgain) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(1));
    world.Run(1.0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("pause " + std::to_string(round + 1));
        ASSERT_TRUE(OpenPausePanel(world));
        world.Game().FormKeys().Back();
        EXPECT_FALSE(GameEntry::Base->IsGamePaused());
        // The next round needs the match screen back on top, or OpenPausePanel would refuse to
        // send Escape, so the panel has to be gone first.
        ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("PauseForm") == nullptr; }, "the pause panel closes"));
    }
}

TEST(FormKeysTest, HomeOnThePausePanelLeavesTheMatchAsTheButtonHomeDoes) {
    TestWorld world;
    // Far enough that leaving shows the home (the first levels go straight into the next match).
    ASSERT_TRUE(world.StartLevel(kHomeLevel));
    world.Run(1.0);
    ASSERT_TRUE(OpenPausePanel(world));
    FormKeyControl& keys = world.Game().FormKeys();
    // Three steps down in all: the first only puts the focus on ResumeBtn, and the other two move
    // it on to HomeBtn.
    keys.Navigate(NavDirection::Down);  // the first step focuses resume
    ASSERT_NE(keys.Navigator().Focused(), nullptr);
    EXPECT_EQ(keys.Navigator().Focused()->Name(), "ResumeBtn");
    EXPECT_TRUE(keys.Navigator().RingShown());
    keys.Navigate(NavDirection::Down);
    keys.Navigate(NavDirection::Down);
    ASSERT_EQ(keys.Navigator().Focused()->Name(), "HomeBtn");
    keys.Submit();
    EXPECT_FALSE(GameEntry::Base->IsGamePaused());
    // RunUntil carries the world through the change from match to home. The two checks after it
    // make sure that neither the match screen nor the panel is left beneath the new form.
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens again"));
    EXPECT_EQ(world.FindUI("GameForm"), nullptr);
    EXPECT_EQ(world.FindUI("PauseForm"), nullptr);
    EXPECT_FALSE(keys.Navigator().RingShown()) << "the focus stayed with the closed panel";
}

TEST(FormKeysTest, SettingsOnThePausePanelOpenTheSettingsWhichEscapeClosesFirst) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(1));
    world.Run(1.0);
    ASSERT_TRUE(OpenPausePanel(world));
    ASSERT_TRUE(world.PressButton("SettingsBtn"));
    // The settings live inside the pause form, hence the path through PauseForm. Both panels
    // therefore belong to one form, and Escape has to peel them off one at a time.
    ASSERT_NE(world.FindUI("PauseForm/Bg"), nullptr) << "the settings panel opened";
    EXPECT_NE(world.FindUI("PauseForm/MusicVolume"), nullptr);
    FormKeyControl& keys = world.Game().FormKeys();
    keys.Back();
    // One frame lets the closed settings panel disappear before it is looked up by name.
    world.Frame();
    EXPECT_EQ(world.FindUI("PauseForm/Bg"), nullptr) << "Escape closes the settings first";
    EXPECT_TRUE(GameEntry::Base->IsGamePaused()) << "and the match stays paused";
    keys.Back();
    EXPECT_FALSE(GameEntry::Base->IsGamePaused());
}

TEST(FormKeysTest, AChampionshipPausesButOffersNoWayHome) {
    TestWorld world;
    ASSERT_TRUE(world.StartChampionship(1));
    world.Run(1.0);
    ASSERT_TRUE(OpenPausePanel(world));
    EXPECT_EQ(world.FindUI("HomeBtn"), nullptr);
    // Shows that the panel did build its buttons, so the missing HomeBtn above is a choice and not
    // an empty panel.
    EXPECT_NE(world.FindUI("SettingsBtn"), nullptr);
}

// Walks through the home's layers in one world: settings over the base tab, base tab over the map
// tab, then nothing open, then the shop. Each stage starts from the state the one before it left
// behind, so their order matters.
TEST(FormKeysTest, EscapeOnTheHomeClosesWhatIsOpenInTurnAndThenDoesNothing) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world));
    FormKeyControl& keys = world.Game().FormKeys();
    EXPECT_TRUE(keys.TakesDirections());
    EXPECT_EQ(TopFormName(keys), "HomeForm");

    // The base tab's castle view; Escape goes back to the map tab.
    ASSERT_TRUE(world.PressButton("BaseButton"));
    world.Run(0.5);
    ASSERT_EQ(world.FindUI("MapBattleButton"), nullptr);
    // The settings panel over it closes first.
    ASSERT_TRUE(world.PressButton("SettingBtn"));
    ASSERT_NE(world.FindUI("HomeForm/Bg"), nullptr);
    keys.Back();
    world.Frame();
    EXPECT_EQ(world.FindUI("HomeForm/Bg"), nullptr);
    EXPECT_EQ(world.FindUI("MapBattleButton"), nullptr) << "one Escape, one step back";
    keys.Back();
    // MapBattleButton serves as the mark of the map tab: it is absent on the base tab and
    // pressable here again.
    EXPECT_TRUE(world.RunUntil([&] { return Pressable(world, "MapBattleButton"); }, "the map tab is back"));

    // On the map tab with nothing open, Escape changes nothing.
    keys.Back();
    world.Run(0.5);
    EXPECT_NE(world.FindUI("HomeForm"), nullptr);
    EXPECT_EQ(world.FindUI("HomeForm/Bg"), nullptr);
    EXPECT_TRUE(Pressable(world, "MapBattleButton"));
    EXPECT_EQ(world.State(), GameState::Loaded);

    // The shop is a form of its own over the home.
    ASSERT_TRUE(world.PressButton("ShopButton"));
    ASSERT_TRUE(world.RunUntil([&] { return Pressable(world, "CloseBtn"); }, "the shop opens"));
    EXPECT_EQ(TopFormName(keys), "ShopForm");
    keys.Back();
    EXPECT_TRUE(world.RunUntil([&] { return world.FindUI("ShopForm") == nullptr; }, "the shop closes"));
    EXPECT_EQ(TopFormName(keys), "HomeForm");
}

// Samples the loading bar once per poll from opening to closing, then checks the whole series: it
// starts at 0, ends at 1, never falls and rises in at least two steps.
TEST(FormKeysTest, EnterOnTheHomePressesTheBattleButtonAndTheLoadingBarOnlyGrowsToFull) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world));
    world.Game().FormKeys().Submit();
    EXPECT_NE(world.FindUI("SearchDialog"), nullptr) << "Enter pressed the battle button";

    std::vector<float> shares;
    bool closed = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            auto* form = dynamic_cast<LoadForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::LoadForm));
            if (form == nullptr) {
                // No form can mean not opened yet or already closed. Samples tell the two apart:
                // with none taken the wait goes on, with at least one the screen has come and
                // gone.
                closed = !shares.empty();
                return closed;
            }
            shares.push_back(form->LoadedShare());
            return false;
        },
        "the loading screen opens and closes"));
    ASSERT_GE(shares.size(), 3u);
    EXPECT_EQ(shares.front(), 0.0f);
    EXPECT_EQ(shares.back(), 1.0f) << "every player is in before the screen goes";
    int steps = 0;
    for (std::size_t i = 1; i < shares.size(); ++i) {
        EXPECT_GE(shares[i], shares[i - 1]) << "frame " << i;
        // Adds 1 for each rise and 0 for a repeat, so shares of 0, 0, 0.5, 0.5, 1 count as two
        // steps.
        steps += shares[i] > shares[i - 1];
    }
    EXPECT_GE(steps, 2) << "the bar grows player by player, not in one jump";
    platform::GameObject* fill = world.FindUI("ProgressFill");
    EXPECT_EQ(fill, nullptr) << "the loading screen is gone";
    EXPECT_EQ(world.State(), GameState::Start);
}

// A player who only presses Enter (and, where a form has no primary button, steps to a button first) gets from the
// end of a match back to the home whatever the ending.
TEST(FormKeysTest, EnterAloneAnswersTheResultFormsOfEveryEndingBackToTheHome) {
    struct Case {
        GameFinish Finish;
        const char* FirstForm;
    };
    // Each ending gets a fresh world, so forms and focus from one do not reach the next.
    for (const Case& c : {Case{GameFinish::Fail, "FailForm"}, Case{GameFinish::Tied, "TiedForm"},
                          Case{GameFinish::Success, "SuccessForm"}}) {
        SCOPED_TRACE(c.FirstForm);
        TestWorld world;
        ASSERT_TRUE(world.StartLevel(kHomeLevel));
        world.Run(1.0);
        Game::Instance().FinishGame(c.Finish);
        FormKeyControl& keys = world.Game().FormKeys();
        std::vector<std::string> answered;
        int wait = 0;
        const bool home = world.RunUntil(
            [&] {
                if (world.State() == GameState::Loaded && Pressable(world, "MapBattleButton")) {
                    return true;
                }
                // A press every half second, as a player would, so a form fading out is not pressed again.
                if (++wait < 30) {
                    return false;
                }
                keys.Update();
                platform::FocusNavigator& focus = keys.Navigator();
                // wait is zeroed only after an answer, so once 30 polls have passed, a form that
                // is not ready yet is looked at again on every poll instead of after another half
                // second.
                if (focus.Scope() == nullptr || focus.Candidates().empty()) {
                    return false;
                }
                const std::string top = TopFormName(keys);
                if (focus.Primary() == nullptr && focus.Focused() == nullptr) {
                    // Only the card choice has no primary button: the player picks a card. Elsewhere Enter waits
                    // for the primary button to show (the success form offers its video first).
                    if (top != "LevelRewardForm") {
                        return false;
                    }
                    // With no primary button Submit needs a focused one, and this step provides
                    // it.
                    keys.Navigate(NavDirection::Down);
                }
                wait = 0;
                // The name was read before Submit, because the key press may already change which
                // form is on top.
                answered.push_back(top);
                keys.Submit();
                return false;
            },
            "Enter leads back to the home", 120.0);
        ASSERT_TRUE(home);
        ASSERT_FALSE(answered.empty());
        // Only the first form answered is fixed per ending; the ones that follow may differ as
        // long as they lead home.
        EXPECT_EQ(answered.front(), c.FirstForm);
        if (c.Finish == GameFinish::Success) {
            EXPECT_NE(std::find(answered.begin(), answered.end(), "SuccessForm"), answered.end());
        }
    }
}

}  // namespace
}  // namespace arena::testing
