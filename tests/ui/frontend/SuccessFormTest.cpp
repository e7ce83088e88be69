/*
 * Plays real matches to a win and checks what the success form pays out and when it closes. Gold
 * can come from the collect button, which appears after 3 s, or from a watched video, which
 * multiplies the match gold by the band under the moving pointer; whichever grants first settles
 * the amount. The tests steer simulated time and the ad plugin's video length to put these events
 * in a chosen order. They also cover the skin progress bar and the different ending of a
 * championship win.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/DesktopNativeDevice.h"
#include "ads/NativeComponent.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/ResultScreens.h"
#include "support/TestWorld.h"
#include "ui/frontend/SuccessForm.h"
#include "ui/frontend/TurntableUI.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// The gold of one win before any multiplier: collecting pays 100, and a video at the x5 band pays
// 500.
constexpr int kMatchGold = 100;

// A won level with its success form open.
class SuccessFormTest : public ::testing::Test {
protected:
    // The gold is read after the start and before the win, so GoldAdded counts just what came
    // after that point. It returns void because the ASSERT macros need that. Tests that must
    // change something between start and win repeat these steps by hand.
    void WinLevel(int level = 0) {
        ASSERT_TRUE(world.StartLevel(level));
        goldBefore = GameEntry::User->GoldCount();
        form = ResultScreens::WinAndWaitFor<SuccessForm>(world, UIFormId::SuccessForm);
        ASSERT_NE(form, nullptr);
        openedAt = world.Time();
    }

    // The collect button shows 3 s after the opening.
    void WaitForCollect() {
        // FindUI gives null for a hidden button, so the wait ends on the frame it is shown.
        ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("SuccessBtn") != nullptr; }, "the collect button"));
    }

    // A part of the form by child name (the HUD has parts of the same names).
    template <typename T>
    T* Part(const char* name) {
        platform::Transform* child = form->GetTransform().Find(name);
        return child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
    }
    // A missing part gives a text that matches no expected label, so the check fails with a
    // readable message instead of following a null pointer.
    std::string TextOf(const char* name) {
        const auto* text = Part<platform::Text>(name);
        return text != nullptr ? text->GetText() : "<no such part>";
    }

    int GoldAdded() const { return GameEntry::User->GoldCount() - goldBefore; }
    // Looks the form up by its id each time and not through the stored pointer, so it can be asked
    // after the form has closed.
    bool FormOpen() { return ResultScreens::Open<SuccessForm>(world, UIFormId::SuccessForm) != nullptr; }

    TestWorld world;
    // Not owned: it belongs to the UI and refers to the latest opening, so a test that wins a
    // second time has to assign it again.
    SuccessForm* form = nullptr;
    int goldBefore = 0;
    double openedAt = 0.0;
};

TEST_F(SuccessFormTest, CollectGrantsTheMatchGoldOnceAndClosesIntoTheNextStepASecondLater) {
    WinLevel();
    const auto& sounds = GameEntry::Sound->Requests();
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const platform::SoundRequest& r) {
        return r.AssetName == "UI_Win";
    })) << "the opening sound";
    // Read after the win: the level moves on with the step that follows the form, not with the win
    // itself.
    const int levelBefore = GameEntry::User->GetUILevelId();

    EXPECT_EQ(world.FindUI("SuccessBtn"), nullptr) << "hidden at first";
    EXPECT_NE(world.FindUI("VideoBtn"), nullptr);
    world.Run(2.9);
    EXPECT_EQ(world.FindUI("SuccessBtn"), nullptr) << "still hidden before 3 s";
    WaitForCollect();
    EXPECT_NEAR(world.Time() - openedAt, 3.0, 0.05);

    // Emptied so that the count below covers the press alone: one click sound and nothing else.
    GameEntry::Sound->ClearRequests();
    ASSERT_TRUE(world.PressButton("SuccessBtn"));
    EXPECT_EQ(GoldAdded(), kMatchGold);
    EXPECT_EQ(GameEntry::Sound->Requests().size(), 1u);
    EXPECT_EQ(GameEntry::Sound->Requests().front().AssetName, "UI_Click");
    EXPECT_EQ(world.FindUI("VideoBtn"), nullptr) << "nothing is left to multiply";
    ASSERT_TRUE(world.PressButton("SuccessBtn"));
    EXPECT_EQ(GoldAdded(), kMatchGold) << "a second press grants nothing";

    const double grantedAt = world.Time();
    ASSERT_TRUE(world.RunUntil([&] { return !FormOpen(); }, "the form closes", 5.0));
    // The form may not close sooner than CloseDelay after the grant; the 5 s limit above bounds it
    // from the other side.
    EXPECT_GE(world.Time() - grantedAt, SuccessForm::CloseDelay);
    // The level's next step (the rank step) moved the level on, and the gold is in the saved record.
    EXPECT_EQ(GameEntry::User->GetUILevelId(), levelBefore + 1);
    // Reads the stored record, not the live component, so the test also fails if the gold was
    // granted but never saved.
    ASSERT_TRUE(world.SavedUser().has_value());
    EXPECT_EQ(world.SavedUser()->GoldCount, goldBefore + kMatchGold);
}

TEST_F(SuccessFormTest, AWatchedVideoGrantsTheGoldTimesTheBandUnderThePointer) {
    WinLevel();
    TurntableUI* bar = form->Turntable();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsMoving());
    // Hold the pointer 20 units from the centre: the x5 band.
    bar->StopTurntable();
    // The bar has to be stopped first, or its movement would carry the pointer away from this
    // value. The frame after it lets the labels follow: 5 x 100 gives "+500".
    bar->SetCurValue(20.0f);
    world.Frame();
    EXPECT_EQ(TextOf("CoinLable"), "+500");
    EXPECT_EQ(TextOf("MultipleLable"), "Claim x5");

    ASSERT_TRUE(world.PressButton("VideoBtn"));
    ASSERT_TRUE(world.RunUntil([&] { return GoldAdded() != 0; }, "the video's reward", 2.0));
    EXPECT_EQ(GoldAdded(), 5 * kMatchGold);
    EXPECT_EQ(form->RealGoldAdd(), 5 * kMatchGold);
    EXPECT_EQ(world.FindUI("VideoBtn"), nullptr) << "a second video would be watched for nothing";

    // The collect button, if it comes before the close, grants nothing more.
    world.RunUntil([&] { return world.FindUI("SuccessBtn") != nullptr || !FormOpen(); }, "collect or close", 5.0);
    // The grant starts the close while the 3 s of the collect button are still running, so either
    // may come first and both are accepted.
    if (world.FindUI("SuccessBtn") != nullptr) {
        ASSERT_TRUE(world.PressButton("SuccessBtn"));
    }
    ASSERT_TRUE(world.RunUntil([&] { return !FormOpen(); }, "the form closes", 5.0));
    EXPECT_EQ(GoldAdded(), 5 * kMatchGold);
}

TEST_F(SuccessFormTest, AVideoEndingAfterTheCollectOnlyStopsTheBar) {
    WinLevel();
    // A 5 s video outlasts the 3 s wait for the collect button, so the collect is pressed while
    // the video is still running.
    ResultScreens::Plugin(world).Settings().VideoSeconds = 5.0f;
    form->Turntable()->StopTurntable();
    form->Turntable()->SetCurValue(50.0f);
    ASSERT_TRUE(world.PressButton("VideoBtn"));
    WaitForCollect();
    ASSERT_TRUE(world.PressButton("SuccessBtn"));
    EXPECT_EQ(GoldAdded(), kMatchGold);
    // Long enough for the video to end after the collect; its reward then arrives with the gold
    // already granted and must change nothing.
    world.Run(6.0);
    EXPECT_EQ(GoldAdded(), kMatchGold) << "the gold was fixed by the first grant";
    EXPECT_FALSE(FormOpen());
}

TEST_F(SuccessFormTest, WithoutAVideoTheToastShowsAndTheFormStaysAsItWas) {
    WinLevel();
    ResultScreens::UseUpVideos(world);
    ASSERT_FALSE(GameEntry::AD->IsVideoReady());
    ASSERT_TRUE(world.PressButton("VideoBtn"));
    const DesktopToastModel& toasts = world.Game().Services().NativeDevice()->Toasts();
    ASSERT_TRUE(toasts.Current().has_value());
    EXPECT_EQ(toasts.Current()->Text, "No video available right now, please try again later");
    EXPECT_EQ(toasts.Current()->Length, 0);
    EXPECT_EQ(GoldAdded(), 0);
    EXPECT_NE(world.FindUI("VideoBtn"), nullptr);
    // The bar keeps moving and the button stays, so the player can try again.
    EXPECT_TRUE(form->Turntable()->IsMoving());
}

TEST_F(SuccessFormTest, AVideoClosedEarlyGrantsNothingAndCollectStillWorks) {
    WinLevel();
    ResultScreens::Plugin(world).Settings().VideoSeconds = 5.0f;
    ASSERT_TRUE(world.PressButton("VideoBtn"));
    // One second into a 5 s video it is closed, well before the reward is earned. The half second
    // after that lets the form take up the result and set the bar moving again.
    world.Run(1.0);
    ResultScreens::Plugin(world).CloseShowingAd();
    world.Run(0.5);
    EXPECT_EQ(GoldAdded(), 0);
    EXPECT_TRUE(form->Turntable()->IsMoving());
    EXPECT_NE(world.FindUI("VideoBtn"), nullptr);
    WaitForCollect();
    ASSERT_TRUE(world.PressButton("SuccessBtn"));
    EXPECT_EQ(GoldAdded(), kMatchGold);
}

TEST_F(SuccessFormTest, TheSkinBarClimbsToTheNewProgressOverASecond) {
    // WinLevel cannot be used here: the skin's progress must be set after the level starts and
    // before it is won. The win then adds 19 to 40, which gives 59.
    ASSERT_TRUE(world.StartLevel(0));
    const int skin = ResultScreens::SetSkinProgress(40);
    ASSERT_NE(skin, 0);
    ResultScreens::SetProgressPerWin(skin, 19);
    form = ResultScreens::WinAndWaitFor<SuccessForm>(world, UIFormId::SuccessForm);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(UIExtension::HasUIForm(world.Game().UI(), UIFormId::SkinUnlockForm));
    // A first frame (1/60 s) moves the display off 40, and the label rounds up.
    EXPECT_EQ(TextOf("ProgressLable"), "41%");
    const auto* fill = Part<platform::Image>("Progress");
    ASSERT_NE(fill, nullptr);
    // The fill follows the rounded label, not the exact value: 40 + 19 / 60 is about 40.3, shown
    // as 41% and filled to 0.41.
    EXPECT_FLOAT_EQ(fill->FillAmount, 0.41f);
    EXPECT_EQ(Part<platform::Image>("PlayerSkin")->SpriteName(), "Normal/Shop/Player/0");
    world.Run(0.5);
    // About 31 frames have passed: 40 + 19 x 31 / 60 is about 49.8, which rounds up to 50.
    EXPECT_EQ(TextOf("ProgressLable"), "50%");
    world.Run(0.6);
    EXPECT_EQ(TextOf("ProgressLable"), "59%");
    EXPECT_FLOAT_EQ(fill->FillAmount, 0.59f);
    world.Run(1.0);
    EXPECT_EQ(TextOf("ProgressLable"), "59%") << "it stops at the stored progress";
}

TEST_F(SuccessFormTest, AChampionshipWinHidesTheLevelTitleAndClosesIntoTheShutdown) {
    ASSERT_TRUE(world.StartChampionship(0));
    goldBefore = GameEntry::User->GoldCount();
    form = ResultScreens::WinAndWaitFor<SuccessForm>(world, UIFormId::SuccessForm);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Part<platform::Text>("LevelLable")->GetGameObject().ActiveSelf());
    // Checked through the whole hierarchy, so hiding the title must not have hidden a parent that
    // also holds the coins.
    EXPECT_TRUE(Part<platform::Text>("CoinLable")->GetGameObject().ActiveInHierarchy());
    WaitForCollect();
    ASSERT_TRUE(world.PressButton("SuccessBtn"));
    EXPECT_EQ(GoldAdded(), kMatchGold);
    // The close shuts the match down: home again, and the next game is a level.
    ASSERT_TRUE(world.RunUntil([] { return Game::Instance().GameType == GameType::Level; }, "the next game", 10.0));
    EXPECT_FALSE(FormOpen());
    EXPECT_FALSE(GameEntry::User->Data().LastGameIsTournament);
}

TEST_F(SuccessFormTest, AChampionshipWinShowsTheSkinProgressAsTheLastLevelLeftIt) {
    ASSERT_TRUE(world.StartLevel(0));
    const int skin = ResultScreens::SetSkinProgress(40);
    ResultScreens::SetProgressPerWin(skin, 19);
    form = ResultScreens::WinAndWaitFor<SuccessForm>(world, UIFormId::SuccessForm);
    ASSERT_NE(form, nullptr);
    WaitForCollect();
    ASSERT_TRUE(world.PressButton("SuccessBtn"));
    ASSERT_TRUE(world.RunUntil([&] { return !FormOpen(); }, "the level's success form closes", 5.0));

    // The next game is a championship.
    GameEntry::User->SetLastGameIsTournament(true);
    // The tournament flag is set before the shutdown, because the kind of the next game is chosen
    // from it.
    Game::Instance().ShutdownGame();
    ASSERT_TRUE(world.RunUntil(
        [] {
            // Both parts are needed: the type alone does not say that the match has started and
            // can be won.
            return Game::Instance().GameType == GameType::Championships && Game::Instance().State == GameState::Start;
        },
        "the championship starts", 30.0));
    form = ResultScreens::WinAndWaitFor<SuccessForm>(world, UIFormId::SuccessForm);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(world.FindUI("VideoBtn"), nullptr) << "the video is offered again after the last opening's grant";
    // Already 59 on the first reading, where a climb would still be near its start. The second
    // reading, a full climb later, shows that the championship win added nothing.
    EXPECT_EQ(TextOf("ProgressLable"), "59%");
    world.Run(1.0);
    EXPECT_EQ(TextOf("ProgressLable"), "59%") << "a championship adds no progress";
    EXPECT_FLOAT_EQ(Part<platform::Image>("Progress")->FillAmount, 0.59f);
}

}  // namespace
}  // namespace arena::testing
