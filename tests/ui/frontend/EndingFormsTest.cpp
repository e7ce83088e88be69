/*
 * Plays a three-player match to its end and checks what the player sees: the revive offer, the
 * fail form and the tie form. The EndingForms fixture starts the level and keeps a pointer to the
 * local player; a test then kills that player or calls FinishGame, lets the world run until a form
 * or state appears, and presses buttons by name. ReviveAnswers listens on the event pool beside
 * the forms, so a test can tell the answer that was sent from what the form shows. Time limits and
 * measured times are in game seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/players/NameHelper.h"
#include "actors/players/PlayerEntity.h"
#include "ads/AdComponent.h"
#include "ads/DesktopNativeDevice.h"
#include "app/launcher/GameServices.h"
#include "core/GameReviveEvent.h"
#include "core/ReviveManager.h"
#include "core/TimeManager.h"
#include "core/game/Game.h"
#include "core/game/MatchManagers.h"
#include "entity/MathUtility.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/DesktopSDKPlugin.h"
#include "support/TestWorld.h"
#include "ui/frontend/ReviveForm.h"
#include "ui/frontend/TiedForm.h"
#include "ui/frontend/TiedRankItem.h"
#include "ui/frontend/TopthreeItem.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// Level row 1 puts in three players, the local one first.
constexpr int ThreePlayerLevel = 1;

// Gives the first shown player that is the local one, or null when there is none; SetUp turns the
// null into a failure before a test body can use it.
PlayerEntity* Mine(TestWorld& world) {
    for (PlayerEntity* player : world.Shown<PlayerEntity>()) {
        if (player->IsMyPlayer()) {
            return player;
        }
    }
    return nullptr;
}

// Takes the hit points away through ChangeHp instead of setting the fail state, so the death
// follows from the loss of health. The revive test needs the other way for its second death,
// because a shield then holds the hit points.
void Kill(PlayerEntity& player) {
    player.ChangeHp(-1000000);
}

// Gives a marker text in place of a missing object or component, so that an equality check fails
// with a readable reason instead of a null access.
std::string TextOf(TestWorld& world, const char* name) {
    platform::GameObject* object = world.FindUI(name);
    if (object == nullptr) {
        return "<not shown>";
    }
    const auto* text = object->GetComponent<platform::Text>();
    return text != nullptr ? text->GetText() : "<no text>";
}

// The match screen has a "TimeLable" of its own.
std::string CountOf(TestWorld& world) {
    platform::UIFormLogic* form = UIExtension::GetUIForm(world.Game().UI(), UIFormId::ReviveForm);
    platform::Transform* label = form != nullptr ? form->GetTransform().Find("TimeLable") : nullptr;
    // An open form can still have its label hidden, by itself or by a parent, so the whole chain
    // is checked. The marker returned here is what the lapse test filters out of its list of
    // labels.
    if (label == nullptr || !label->GetGameObject().ActiveInHierarchy()) {
        return "<not shown>";
    }
    return label->GetGameObject().GetComponent<platform::Text>()->GetText();
}

bool FormOpen(TestWorld& world, UIFormId id) {
    return UIExtension::HasUIForm(world.Game().UI(), id);
}

// Counts the revive answers and the game time each arrived at.
class ReviveAnswers {
public:
    explicit ReviveAnswers(TestWorld& world) : m_World(world) {
        // The handler captures this object, so the object must stay at one address and unsubscribe
        // before it goes. Tests create it as a local, which makes it end before the fixture's
        // World that it refers to. It has to exist before the offer opens, or an early answer
        // would go uncounted.
        m_Id = GameEntry::Event->Subscribe<GameReviveEvent>(
            [this](const void*, GameReviveEvent& e) {
                Answers.push_back(e.Revive);
                Times.push_back(m_World.Time());
            },
            this);
    }
    ~ReviveAnswers() {
        // The registry may have dropped its event pool by the time this runs; then there is
        // nothing left to unsubscribe from.
        if (GameEntry::Event != nullptr) {
            GameEntry::Event->Unsubscribe(GameReviveEvent::EventId(), m_Id);
        }
    }
    // A copy would carry the same subscription id and end the subscription that still serves the
    // first object.
    ReviveAnswers(const ReviveAnswers&) = delete;
    ReviveAnswers& operator=(const ReviveAnswers&) = delete;

    // Both lists grow in the same handler call, so Times[i] is the game time of Answers[i].
    std::vector<bool> Answers;
    std::vector<double> Times;

private:
    TestWorld& m_World;
    std::uint64_t m_Id = 0;
};

// GoogleTest builds a new fixture for each test, so each one begins in its own freshly started
// match. A failed ASSERT in SetUp skips the test body, which is why the bodies use Me without
// checking it.
class EndingForms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(World.StartLevel(ThreePlayerLevel));
        Me = Mine(World);
        ASSERT_NE(Me, nullptr);
    }

    // Kills the local player and waits for the revive offer; returns the game time it opened at.
    double OpenReviveOffer() {
        Kill(*Me);
        // EXPECT and not ASSERT, since the fatal form only compiles in a function that returns
        // void. A test therefore runs on after a missing offer, with the time at which the wait
        // ended.
        EXPECT_TRUE(World.RunUntil([&] { return World.FindUI("ReviveBtn") != nullptr; }, "the revive offer", 5.0));
        return World.Time();
    }

    // Null both when the form is not open and when the open form is of another type.
    ReviveForm* Revive() {
        return dynamic_cast<ReviveForm*>(UIExtension::GetUIForm(World.Game().UI(), UIFormId::ReviveForm));
    }

    // The desktop plug-in stands in for the ad network here: tests set its video length and load
    // time, and close a running video by hand.
    OrvSDK::DesktopSDKPlugin& Plugin() { return *World.Game().Services().Plugin(); }

    TestWorld World;
    PlayerEntity* Me = nullptr;
};

TEST_F(EndingForms, FailFormShowsTheMatchTimeAndReturnsHomeWithoutGold) {
    // Lets the match clock leave zero, which the check against "00:00" below depends on.
    World.Run(3.0);
    // Uses up the one revive before the death, so the match goes to the fail form without an offer
    // in between.
    ReviveManager::Instance().ReduceReviveCount();
    const int gold = GameEntry::User->GoldCount();
    Kill(*Me);
    ASSERT_TRUE(World.RunUntil([&] { return World.FindUI("FailBtn") != nullptr; }, "the fail form", 10.0));
    EXPECT_TRUE(FormOpen(World, UIFormId::FailForm));
    EXPECT_FALSE(FormOpen(World, UIFormId::ReviveForm)) << "no revive was left";
    EXPECT_EQ(TextOf(World, "FailTime"), MathUtility::SecTohms(TimeManager::Instance().GetCurGameTime()));
    EXPECT_NE(TextOf(World, "FailTime"), "00:00") << "the match ran a few seconds";

    ASSERT_TRUE(World.PressButton("FailBtn"));
    ASSERT_TRUE(World.WaitForState(GameState::Loading, 5.0));
    // Read after the game has moved on to Loading, so that gold granted by the button or on the
    // way home would show up.
    EXPECT_EQ(GameEntry::User->GoldCount(), gold);
    EXPECT_FALSE(FormOpen(World, UIFormId::FailForm));
}

// The mode's finish asks for the interstitial when a level reward waits, and the form's button asks again.
TEST_F(EndingForms, OneBackHomeInterstitialPerMatchEndThoughTheButtonIsPressedTwice) {
    for (const GameFinish finish : {GameFinish::Fail, GameFinish::Tied}) {
        SCOPED_TRACE(static_cast<int>(finish));
        if (finish == GameFinish::Tied) {
            // The second round needs a new world because it expects a log count of 1 once more. Me
            // still points into the world that was reset, so this test must not use it.
            World.Reset();
            ASSERT_TRUE(World.StartLevel(ThreePlayerLevel));
        }
        // Replaces the hook that tells whether a level reward waits. It is set in both rounds,
        // after the level has started, and has to be in place before FinishGame.
        MatchManagers::Instance().HasLevelReward = [] { return true; };
        const int gold = GameEntry::User->GoldCount();
        Game::Instance().FinishGame(finish);
        // The fail form and the tie form both name their button FailBtn, so one name serves both
        // rounds.
        const char* form = "FailBtn";
        ASSERT_TRUE(World.RunUntil([&] { return World.FindUI(form) != nullptr; }, "the result form", 10.0));
        EXPECT_EQ(World.Log().Count("BackHome Inter"), 1) << "the mode's own request";
        ASSERT_TRUE(World.PressButton(form));
        ASSERT_TRUE(World.PressButton(form)) << "still shown while it fades";
        // The count stays at 1 through both presses: one entry came from the finish itself, and
        // neither press may add another.
        EXPECT_EQ(World.Log().Count("BackHome Inter"), 1);
        ASSERT_TRUE(World.WaitForState(GameState::Loading, 5.0));
        // A tie pays 100 and a loss nothing. With 500 gold before, a tie must end at 600; a grant
        // for each press would give 700.
        EXPECT_EQ(GameEntry::User->GoldCount(), gold + (finish == GameFinish::Tied ? 100 : 0)) << "granted once";
        EXPECT_EQ(World.Log().Count("BackHome Inter"), 1);
    }
}

TEST_F(EndingForms, TieListsThePlayersByTowerLevelWithTheLocalPlayerLastAndHidesSpareRows) {
    std::vector<PlayerEntity*> players = World.Shown<PlayerEntity>();
    ASSERT_EQ(players.size(), 3u);
    // The local player leads: it is still the last row.
    int level = 5;
    // The local player gets 6 and the two rivals get 5 and 4 in the order they are listed; the
    // decrement runs only for rivals. A plain sort by level would give 6, 5, 4, while the form
    // must show 5, 4, 6.
    for (PlayerEntity* player : players) {
        player->MaxTowerLevelHas = player->IsMyPlayer() ? 6 : level--;
    }
    Game::Instance().FinishGame(GameFinish::Tied);
    ASSERT_TRUE(World.RunUntil([&] { return World.FindUI("FailBtn") != nullptr; }, "the tie form", 5.0));
    auto* form = dynamic_cast<TiedForm*>(UIExtension::GetUIForm(World.Game().UI(), UIFormId::TiedForm));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(FormOpen(World, UIFormId::FailForm));

    std::vector<TiedRankItem*> shown;
    int hidden = 0;
    // Both branches of the conditional need the same type. push_back returns void, so the
    // increment is cast to void as well.
    for (TiedRankItem* row : form->Rows()) {
        (row->GetGameObject().ActiveSelf() ? shown.push_back(row) : void(++hidden));
    }
    // The layout holds six rows; with three players the other three must be switched off, not left
    // with placeholder text.
    ASSERT_EQ(form->Rows().size(), 6u);
    EXPECT_EQ(hidden, 3);
    ASSERT_EQ(shown.size(), 3u);

    // Rivals by level, highest first, then the local player's highlighted row.
    std::vector<std::string> expectedNames;
    std::vector<PlayerEntity*> rivals;
    for (PlayerEntity* player : players) {
        if (!player->IsMyPlayer()) {
            rivals.push_back(player);
        }
    }
    // Only the rivals are sorted, and their levels differ, so the order is fixed. The local player
    // is appended afterwards whatever its level.
    std::sort(rivals.begin(), rivals.end(),
              [](PlayerEntity* a, PlayerEntity* b) { return a->MaxTowerLevelHas > b->MaxTowerLevelHas; });
    rivals.push_back(Me);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        TiedRankItem& row = *shown[i];
        EXPECT_EQ(row.PlayerName()->GetText(), rivals[i]->Data->Name());
        EXPECT_EQ(row.PlayerName()->Color, NameHelper::GetNameColor(rivals[i]->GetCampType()));
        EXPECT_EQ(row.TowerLable()->GetText(), std::to_string(rivals[i]->MaxTowerLevelHas));
        EXPECT_EQ(row.MaskImage()->ActiveSelf(), rivals[i] == Me);
    }
    // Last in draw order and lowest on the screen.
    const auto y = [](TiedRankItem* row) {
        return row->GetGameObject().GetComponent<platform::RectTransform>()->WorldRect().Center().y;
    };
    EXPECT_GT(y(shown[0]), y(shown[1]));
    EXPECT_GT(y(shown[1]), y(shown[2]));
    // With level 6 the local player ranks first, and its row is a TopthreeItem. Finding that type
    // at the last place shows that the row itself was moved.
    EXPECT_NE(dynamic_cast<TopthreeItem*>(shown[2]), nullptr) << "the leader's own row moved down";
    // The once-only highlight pulse.
    World.Run(0.6);
    // After 0.6 s the row is visibly enlarged, and after 1.6 s it is back at exactly 1. A looping
    // pulse could still be off that value then.
    EXPECT_GT(shown[2]->GetTransform().LocalScale().x, 1.01f);
    World.Run(1.0);
    EXPECT_FLOAT_EQ(shown[2]->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(EndingForms, RevivedPlayerComesBackAndPlaysOn) {
    ReviveAnswers answers(World);
    OpenReviveOffer();
    // The match already counts as finished while the offer is open; only a granted revive takes it
    // back to Start.
    EXPECT_EQ(World.State(), GameState::Finish);
    EXPECT_EQ(CountOf(World), "5");
    EXPECT_FALSE(ReviveManager::Instance().CanRevive()) << "opening the offer uses the revive";
    ASSERT_TRUE(GameEntry::AD->IsVideoReady());

    // The press plays a simulated video to its end, the reward makes the form answer true, and
    // that answer brings the player and the match back. The 3 seconds have to cover all of it.
    ASSERT_TRUE(World.PressButton("ReviveBtn"));
    ASSERT_TRUE(World.WaitForState(GameState::Start, 3.0));
    EXPECT_EQ(answers.Answers, std::vector<bool>{true});
    EXPECT_FALSE(Me->IsInState(PlayerState::PlayerFail));
    EXPECT_FALSE(Me->BoolHpIsZero());
    // Gives the form time to close before it is looked for.
    World.Run(1.0);
    EXPECT_FALSE(FormOpen(World, UIFormId::ReviveForm));
    // The match clock is read in whole seconds, so a run of 3 seconds is long enough for a clear
    // rise.
    const int time = TimeManager::Instance().GetCurGameTime();
    World.Run(3.0);
    EXPECT_EQ(World.State(), GameState::Start);
    EXPECT_GT(TimeManager::Instance().GetCurGameTime(), time) << "the match clock runs again";
    EXPECT_EQ(answers.Answers.size(), 1u);

    // The one revive of the match is gone: the next death (its camp's last site fell; the revive's shield keeps
    // its hit points) ends the match.
    Me->ChangeState(PlayerState::PlayerFail);
    // One frame is enough for the match to notice the fallen player and finish.
    World.Frame();
    EXPECT_EQ(World.State(), GameState::Finish);
    EXPECT_FALSE(FormOpen(World, UIFormId::ReviveForm));
    EXPECT_TRUE(Game::Instance().FailGame);
    ASSERT_TRUE(World.RunUntil([&] { return World.FindUI("FailBtn") != nullptr; }, "the fail form", 10.0));
    ASSERT_TRUE(World.PressButton("FailBtn"));
    ASSERT_TRUE(World.WaitForState(GameState::Loading, 5.0));
    // The revive count is restored by the time the game is loading again, not only when the next
    // match starts.
    EXPECT_TRUE(ReviveManager::Instance().CanRevive()) << "the next match has its revive again";
}

TEST_F(EndingForms, LeftAloneTheOfferLapsesAboutSixSecondsLaterAndTheMatchIsLost) {
    ReviveAnswers answers(World);
    const double opened = OpenReviveOffer();
    std::vector<std::string> labels{CountOf(World)};
    // The condition is polled while the world runs and doubles as a recorder: it adds a label only
    // when it differs from the last one, so many frames of "5" leave one entry. Polls that find
    // the label hidden are skipped.
    ASSERT_TRUE(World.RunUntil(
        [&] {
            const std::string label = CountOf(World);
            if (label != "<not shown>" && label != labels.back()) {
                labels.push_back(label);
            }
            return !answers.Answers.empty();
        },
        "the lapse", 10.0));
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(answers.Answers, std::vector<bool>{false});
    // Six labels from 5 down to 0, about one second each, make 6 seconds; the last second passes
    // while "0" is shown.
    EXPECT_NEAR(answers.Times[0] - opened, 6.0, 0.2);
    EXPECT_TRUE(Me->IsInState(PlayerState::PlayerFail));
    EXPECT_TRUE(Game::Instance().FailGame);
    ASSERT_TRUE(World.RunUntil([&] { return FormOpen(World, UIFormId::FailForm); }, "the fail form", 10.0));
    // Runs on past the lapse to show that no second answer follows.
    World.Run(3.0);
    EXPECT_EQ(answers.Answers.size(), 1u);
}

TEST_F(EndingForms, VideoClosedWithoutRewardResumesTheCountWhereItStood) {
    // Long enough that the video cannot finish, and so cannot pay its reward, within this test.
    Plugin().Settings().VideoSeconds = 30.0f;
    ReviveAnswers answers(World);
    OpenReviveOffer();
    ASSERT_TRUE(World.RunUntil([&] { return CountOf(World) == "2"; }, "the label reads 2", 10.0));
    ASSERT_TRUE(World.PressButton("ReviveBtn"));
    // At "2" about three seconds are left on the offer. Running for 4 would let it lapse if the
    // count did not halt.
    World.Run(4.0);
    EXPECT_EQ(CountOf(World), "2") << "the count halts while the video plays";
    EXPECT_TRUE(answers.Answers.empty());

    Plugin().CloseShowingAd();
    // Leaves two frames for the close to reach the form before the label is read; that is too
    // short for the count to drop by one.
    World.Frame();
    World.Frame();
    EXPECT_EQ(CountOf(World), "2");
    ASSERT_NE(Revive(), nullptr);
    // The form no longer waits for a video, so the count can go on from 2 and lapse within the 5
    // seconds allowed below.
    EXPECT_FALSE(Revive()->StopWaitVideo());
    ASSERT_TRUE(World.RunUntil([&] { return !answers.Answers.empty(); }, "the lapse", 5.0));
    EXPECT_EQ(answers.Answers, std::vector<bool>{false});
}

// A close that comes after the offer has lapsed: the stored video callback answering late, and a stray "true".
TEST_F(EndingForms, ALateRewardAfterTheLapseRevivesNobody) {
    Plugin().Settings().VideoSeconds = 30.0f;
    ReviveAnswers answers(World);
    OpenReviveOffer();
    ASSERT_TRUE(World.PressButton("ReviveBtn"));
    World.Run(0.5);
    Plugin().CloseShowingAd();
    ASSERT_TRUE(World.RunUntil([&] { return !answers.Answers.empty(); }, "the lapse", 10.0));
    ASSERT_EQ(answers.Answers, std::vector<bool>{false});
    World.Run(0.5);

    // Takes a copy of the close callback that is still stored with the ad layer after the offer
    // has lapsed, and checks that it holds a target before calling it.
    const ADResultCallback late = GameEntry::AD->helper->videoCallbacks.onCloseCallback;
    ASSERT_TRUE(late) << "the form's video left its callbacks with the ad layer";
    late(ADResult(0, "", -1));
    World.Run(1.0);
    EXPECT_EQ(answers.Answers, std::vector<bool>{false}) << "the form answers once per opening";
    EXPECT_TRUE(Me->IsInState(PlayerState::PlayerFail));
    EXPECT_NE(World.State(), GameState::Start);

    // Goes past the form and sends the answer straight to the pool, which tests the listeners
    // rather than the form's own guard.
    GameEntry::Event->Fire(nullptr, GameReviveEvent::Create(true));
    World.Run(1.0);
    EXPECT_TRUE(Me->IsInState(PlayerState::PlayerFail)) << "the fallen player took its answer already";
    EXPECT_NE(World.State(), GameState::Start);
}

TEST_F(EndingForms, WithoutAVideoTheButtonShowsTheToastAndTheCountRunsOn) {
    ReviveAnswers answers(World);
    const double opened = OpenReviveOffer();
    // Every video the simulated network had is used up and the next one never loads.
    Plugin().Settings().AdLoadSeconds = 3600.0f;
    Plugin().Settings().VideoSeconds = 0.0f;
    // Each pass uses up one ready video. The long load time keeps a new one from arriving, without
    // which the loop would not end; the zero length lets each video finish quickly, and the empty
    // callbacks keep the form out of it.
    while (GameEntry::AD->IsVideoReady()) {
        GameEntry::AD->PlayVideo(ADResultCallbacks(), "");
        World.Frame();
    }
    ASSERT_TRUE(World.PressButton("ReviveBtn"));
    const auto& toast = World.Game().Services().NativeDevice()->Toasts().Current();
    ASSERT_TRUE(toast.has_value());
    EXPECT_EQ(toast->Text, GameEntry::Localization->GetString("Toast.noVideo"));
    ASSERT_TRUE(World.RunUntil([&] { return !answers.Answers.empty(); }, "the lapse", 10.0));
    EXPECT_EQ(answers.Answers, std::vector<bool>{false});
    // The same 6 seconds as for an untouched offer: a press that finds no video must not halt or
    // restart the count.
    EXPECT_NEAR(answers.Times[0] - opened, 6.0, 0.2);
}

}  // namespace
}  // namespace arena::testing
