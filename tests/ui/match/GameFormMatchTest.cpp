/*
 * Checks the match screen against the running match: clock, rank bar, kill notice, guide tips,
 * wave markers, home button and debug shortcuts. The GameFormMatchTest fixture starts a
 * three-player level and keeps pointers to the form, the bar and the players, while the other
 * tests start worlds of their own. Notices and rank changes reach the form as events, so tests
 * fire one with FireNow and read the widgets straight after. The world is run only where time
 * matters, as for the clock and the animations. Expected positions, names and colours come from
 * the form's own anchors and the match managers, not from fixed numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/enemies/EnemyProduceManager.h"
#include "actors/enemies/EnemyProduceUIComponent.h"
#include "actors/players/AIPlayerEntity.h"
#include "actors/players/MyPlayerEntity.h"
#include "actors/players/NameHelper.h"
#include "actors/players/PlayerRankManager.h"
#include "actors/players/RefreshPlayerRankEvent.h"
#include "core/GameKillEvent.h"
#include "core/GameSetting.h"
#include "core/GuideTipsEvent.h"
#include "core/TimeManager.h"
#include "core/game/Game.h"
#include "entity/MathUtility.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/frontend/UGuiForm.h"
#include "ui/frontend/UIExtension.h"
#include "ui/match/GameForm.h"
#include "ui/match/RankItem.h"
#include "ui/match/RankUI.h"
#include "ui/match/TimerUI.h"

namespace arena::testing {
namespace {

// Level row 1: the local player and two rivals, each in a camp of its own.
constexpr int kThreeCampLevel = 1;

// Null when the form is not open, since dynamic_cast passes null through. The home button test
// relies on this to see that the screen has closed.
GameForm* OpenGameForm(TestWorld& world) {
    return dynamic_cast<GameForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::GameForm));
}

// Takes a bare name or a path with slashes. KillTips, for one, is looked up by name alone although
// it lies under KillTipsUI.
platform::Transform& Child(GameForm& form, const char* name) {
    platform::Transform* child = form.GetTransform().Find(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

// Looks at the whole hierarchy, so a section that is switched on under a hidden parent counts as
// not active.
bool Active(GameForm& form, const char* name) {
    return Child(form, name).GetGameObject().ActiveInHierarchy();
}

// Full paths are needed for the clocks, because NormalGame and ChampGame each hold a label named
// TimeLable.
const platform::Text& TextOf(GameForm& form, const char* path) {
    return *Child(form, path).GetGameObject().GetComponent<platform::Text>();
}

// Matches by player pointer, not by name or camp. Null means that no item of the bar holds this
// player.
RankItem* ItemOf(RankUI& bar, const PlayerEntity* player) {
    const auto& items = bar.Items();
    const auto found =
        std::find_if(items.begin(), items.end(), [player](RankItem* i) { return i->GetPlayer() == player; });
    return found != items.end() ? *found : nullptr;
}

// The label trails the match timer by at most one refresh interval, so it may still show the second before.
bool ShowsRemainingTime(const platform::Text& label) {
    // With 95 seconds left, the text for 95 or for 96 passes, while 94 and 97 fail.
    const int remaining = TimeManager::Instance().GetSurplusTime();
    return label.GetText() == MathUtility::SecTohms(remaining) ||
           label.GetText() == MathUtility::SecTohms(remaining + 1);
}

// Ranks count from 0: child 0 of RankPoint is the leader's slot and, with three players, child 2
// is the last. The anchored position is what item positions are compared with.
glm::vec2 SlotPosition(GameForm& form, int rank) {
    platform::Transform* points = Child(form, "RankPoint").GetChild(static_cast<std::size_t>(rank));
    return points->GetGameObject().GetComponent<platform::RectTransform>()->AnchoredPosition;
}

glm::vec2 PositionOf(const RankItem& item) {
    return item.GetGameObject().GetComponent<platform::RectTransform>()->AnchoredPosition;
}

// The raw pointers refer to objects of the running world and are not owned here. A fatal failure
// in SetUp keeps the test body from running, so the tests can use them without checking for null.
class GameFormMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_World.StartLevel(kThreeCampLevel));
        m_Form = OpenGameForm(m_World);
        ASSERT_NE(m_Form, nullptr);
        // The bar is fetched before anything else is checked on it, so the form must carry at
        // least one RankUI.
        m_Bar = m_Form->GetGameObject().GetComponentsInChildren<RankUI>(true).front();
        m_Mine = m_World.FirstShown<MyPlayerEntity>();
        m_Rivals = m_World.Shown<AIPlayerEntity>();
        ASSERT_NE(m_Mine, nullptr);
        // Tests index m_Rivals[0] and m_Rivals[1] directly, so the count is fixed here.
        ASSERT_EQ(m_Rivals.size(), 2u);
    }

    TestWorld m_World;
    GameForm* m_Form = nullptr;
    RankUI* m_Bar = nullptr;
    MyPlayerEntity* m_Mine = nullptr;
    std::vector<AIPlayerEntity*> m_Rivals;
};

TEST_F(GameFormMatchTest, TheClockCountsDownWithTheMatchTimer) {
    const int total = TimeManager::Instance().GetCurGameTotalTime();
    // Leaves room for the seconds run below, so the clock cannot reach its end during the test.
    ASSERT_GT(total, 10);
    m_World.Run(4.5);
    // After 4.5 seconds at least four whole ones must be gone: from a total of 60, at most 56 may
    // be left.
    EXPECT_LE(TimeManager::Instance().GetSurplusTime(), total - 4);
    // One more refresh interval makes the label redraw after that time has passed, so the text
    // read next is not the one from the start.
    m_World.Run(TimerUI::RefreshTime);
    const platform::Text& label = TextOf(*m_Form, "NormalGame/TimeBg/TimeLable");
    EXPECT_TRUE(ShowsRemainingTime(label)) << label.GetText();
    EXPECT_NE(label.GetText(), MathUtility::SecTohms(total));
}

TEST_F(GameFormMatchTest, TheRankBarShowsEveryPlayerOnTheSlotOfItsRank) {
    const std::vector<PlayerEntity*> ranked = PlayerRankManager::Instance().GetGameRankPlayers();
    ASSERT_EQ(ranked.size(), 3u);
    int shown = 0;
    // Only active items count, because the bar may hold more items than there are players in the
    // match.
    for (RankItem* item : m_Bar->Items()) {
        shown += item->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(m_Bar->TotalPlayer, 3);
    // The index in the ranked list is also the slot number, so each player's item has to sit
    // exactly on the anchor of that index.
    for (std::size_t r = 0; r < ranked.size(); ++r) {
        RankItem* item = ItemOf(*m_Bar, ranked[r]);
        ASSERT_NE(item, nullptr) << ranked[r]->Data->Name();
        EXPECT_EQ(item->CampType, ranked[r]->GetCampType());
        EXPECT_EQ(item->RankLable->GetText(), ranked[r]->Data->Name());
        EXPECT_EQ(item->RankLable->Color, NameHelper::GetNameColor(ranked[r]->GetCampType()));
        EXPECT_EQ(PositionOf(*item), SlotPosition(*m_Form, static_cast<int>(r)));
        EXPECT_FALSE(item->DeathImage->ActiveSelf());
    }
}

TEST_F(GameFormMatchTest, AFallenPlayerDropsToTheLastSlotWithItsDeathMarkOnTheNextRankRefresh) {
    // The leader makes the longest drop, from slot 0 to slot 2. If the local player leads, a rival
    // is taken instead, so the fallen one is never the local player.
    PlayerEntity* fallen = PlayerRankManager::Instance().GetGameRankPlayers().front();
    if (fallen == m_Mine) {
        fallen = m_Rivals.front();
    }
    ASSERT_NE(fallen, m_Mine);
    RankItem* item = ItemOf(*m_Bar, fallen);
    ASSERT_NE(item, nullptr);
    const glm::vec2 before = PositionOf(*item);
    // ChangeHp takes a difference, so minus the current value brings the player to exactly zero.
    fallen->ChangeHp(-fallen->GetHp());
    ASSERT_TRUE(fallen->IsInState(PlayerState::PlayerFail));
    // The bar changes on the rank event only.
    EXPECT_EQ(PositionOf(*item), before);
    EXPECT_FALSE(item->DeathImage->ActiveSelf());

    // FireNow delivers the event before it returns, so the bar can be read on the next line
    // without running a frame.
    GameEntry::Event->FireNow(nullptr, RefreshPlayerRankEvent::Create());
    EXPECT_EQ(PositionOf(*item), SlotPosition(*m_Form, 2));
    EXPECT_TRUE(item->DeathImage->ActiveSelf());
    for (PlayerEntity* other : PlayerRankManager::Instance().GetGameRankPlayers()) {
        if (other != fallen) {
            // With the fallen player in slot 2, the two others must share ranks 0 and 1, each item
            // standing on its own rank's slot.
            const int rank = PlayerRankManager::Instance().GetGameRank(other->GetCampType());
            EXPECT_LT(rank, 2);
            EXPECT_EQ(PositionOf(*ItemOf(*m_Bar, other)), SlotPosition(*m_Form, rank));
        }
    }

    // Back in play: the mark stays until the next refresh, then goes.
    fallen->ChangeState(PlayerState::PlayerIdle);
    EXPECT_TRUE(item->DeathImage->ActiveSelf());
    GameEntry::Event->FireNow(nullptr, RefreshPlayerRankEvent::Create());
    EXPECT_FALSE(item->DeathImage->ActiveSelf());
}

// Follows one notice set off by a real death and a second one fired by hand while the first is
// still shown, to see that the second restarts both the slide and the stay.
TEST_F(GameFormMatchTest, TheKillNoticeSlidesInWithTheSlainNameAndHidesAndRestartsForTheNext) {
    platform::Transform& notice = Child(*m_Form, "KillTips");
    auto* noticeRect = notice.GetGameObject().GetComponent<platform::RectTransform>();
    const glm::vec2 start =
        Child(*m_Form, "Start").GetGameObject().GetComponent<platform::RectTransform>()->AnchoredPosition;
    const glm::vec2 end =
        Child(*m_Form, "End").GetGameObject().GetComponent<platform::RectTransform>()->AnchoredPosition;
    // If both anchors were the same, the position checks below could not tell a restarted notice
    // from a finished one.
    ASSERT_NE(start, end);
    EXPECT_FALSE(notice.GetGameObject().ActiveSelf());

    AIPlayerEntity* slain = m_Rivals[0];
    slain->ChangeHp(-slain->GetHp());
    m_World.Frame();
    EXPECT_TRUE(notice.GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(*m_Form, "KillTipsUI/KillTips/PlayerName").GetText(), slain->Data->Name());
    EXPECT_EQ(TextOf(*m_Form, "KillTipsUI/KillTips/PlayerName").Color, NameHelper::GetNameColor(slain->GetCampType()));
    m_World.Run(0.5);
    EXPECT_EQ(noticeRect->AnchoredPosition, end);
    EXPECT_TRUE(notice.GetGameObject().ActiveSelf());

    // A later notice, while the first still stays, starts over from "Start" with the new name and its own stay.
    AIPlayerEntity* next = m_Rivals[1];
    // The event is built by hand with no killer, so the second rival need not die for its name to
    // appear.
    GameEntry::Event->FireNow(nullptr, GameKillEvent::Create(nullptr, next));
    EXPECT_EQ(noticeRect->AnchoredPosition, start);
    EXPECT_EQ(TextOf(*m_Form, "KillTipsUI/KillTips/PlayerName").GetText(), next->Data->Name());
    // The second notice must still show 1.0 second after it was fired and be gone at 1.6. That is
    // about 1.5 and 2.1 seconds after the first, so the stay is measured from the newer one.
    m_World.Run(1.0);
    EXPECT_TRUE(notice.GetGameObject().ActiveSelf());
    EXPECT_EQ(noticeRect->AnchoredPosition, end);
    m_World.Run(0.6);
    EXPECT_FALSE(notice.GetGameObject().ActiveSelf());
}

// Sends two tips in a row. The later text must win, yet only one pulse may run on the label, which
// the count returned by Kill proves at the end.
TEST_F(GameFormMatchTest, GuideTipsHideTheNormalSectionAndPulseTheLabelOnceHoweverManyArrive) {
    platform::Transform& label = Child(*m_Form, "GuideTipsLable");
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
    const glm::vec4 colour(1.0f, 0.5f, 0.0f, 1.0f);
    GameEntry::Event->FireNow(nullptr, GuideTipsEvent::Create(false, "GuideTips1", colour));
    GameEntry::Event->FireNow(nullptr, GuideTipsEvent::Create(false, "GuideTips2", colour));
    EXPECT_FALSE(Active(*m_Form, "NormalGame"));
    EXPECT_TRUE(label.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(TextOf(*m_Form, "GuideTipsLable").GetText(), GameEntry::Localization->GetString("GuideTips2"));
    EXPECT_EQ(TextOf(*m_Form, "GuideTipsLable").Color, colour);
    // Half a pulse in, the scale has to lie strictly between full size and GuidePulseScale, so a
    // label that does not move or has already arrived fails.
    m_World.Run(GameForm::GuidePulseTime / 2.0f);
    EXPECT_LT(label.LocalScale().x, 1.0f);
    EXPECT_GT(label.LocalScale().x, GameForm::GuidePulseScale);

    GameEntry::Event->FireNow(nullptr, GuideTipsEvent::Create(true, "GuideTips3", colour));
    EXPECT_TRUE(Active(*m_Form, "NormalGame"));
    // Kill reports how many tweens it stopped on the label. A pulse started anew for each tip
    // would give more than 1.
    EXPECT_EQ(GameEntry::Tween->Kill(&label), 1);
}

// One row per game type, with the sections expected to show. Name becomes the last part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct SectionCase {
    const char* Name;
    int Kind;  // 0 tutorial, 1 level, 2 championship
    bool Normal;
    bool Champ;
    bool Back;
};

class GameFormSectionsTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(GameFormSectionsTest, ShowTheSectionsOfTheGameType) {
    const SectionCase& c = GetParam();
    TestWorld world;
    const bool started = c.Kind == 0   ? world.StartTutorial()
                         : c.Kind == 1 ? world.StartLevel(kThreeCampLevel)
                                       : world.StartChampionship(1);
    ASSERT_TRUE(started);
    GameForm* form = OpenGameForm(world);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Active(*form, "ChampGame"), c.Champ);
    // GuideGame is expected in the tutorial and in a normal level alike; only the championship
    // hides it.
    EXPECT_EQ(Active(*form, "GuideGame"), !c.Champ);
    EXPECT_EQ(Active(*form, "BackHomeBtn"), c.Back);
    EXPECT_FALSE(Active(*form, "Background"));
    if (c.Kind != 0) {
        EXPECT_EQ(Active(*form, "NormalGame"), c.Normal);
    }
    // The wave markers follow the spawn points, one each, in order; the rest hide.
    const std::vector<EnemyProduceUIComponent*> markers =
        form->GetGameObject().GetComponentsInChildren<EnemyProduceUIComponent>(true);
    ASSERT_FALSE(markers.empty());
    int following = 0;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // For an index past the last spawn point the manager is expected to return null, and the
        // marker must then be hidden and hold null too. With two points, markers 0 and 1 show and
        // the others do not.
        EnemyProduceComppnent* point = EnemyProduceManager::Instance().GetFllowEnemyComponent(static_cast<int>(i));
        EXPECT_EQ(markers[i]->GetGameObject().ActiveSelf(), point != nullptr) << i;
        EXPECT_EQ(markers[i]->ProduceComp(), point) << i;
        following += point != nullptr ? 1 : 0;
    }
    if (c.Champ) {
        // Without this a championship with no spawn points would pass, as the loop above is also
        // satisfied when every marker is hidden.
        EXPECT_GT(following, 0);
        world.Run(1.0);
        const platform::Text& label = TextOf(*form, "ChampGame/ChampTimeBg/TimeLable");
        EXPECT_TRUE(ShowsRemainingTime(label)) << label.GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(GameTypes, GameFormSectionsTest,
                         ::testing::Values(SectionCase{"Tutorial", 0, true, false, false},
                                           SectionCase{"Level", 1, true, false, true},
                                           SectionCase{"Championship", 2, false, true, false}),
                         [](const ::testing::TestParamInfo<SectionCase>& info) { return info.param.Name; });

TEST_F(GameFormMatchTest, TheButtonHomeClosesTheScreenAndLeavesTheMatch) {
    ASSERT_TRUE(m_World.PressButton("BackHomeBtn"));
    // Both conditions are needed: the form must be gone and the game must have left the Start
    // state, so closing the screen alone is not enough.
    EXPECT_TRUE(m_World.RunUntil(
        [&] { return OpenGameForm(m_World) == nullptr && m_World.State() != GameState::Start; }, "the match is left"));
}

// The clock's background finishes a level as won and the championship's button as tied, in the debug model only.
TEST(GameFormDebugTest, TheShortcutButtonsFinishTheMatchOnlyInTheDebugModel) {
    struct Case {
        bool Debug;
        bool Champ;
        const char* Button;
        GameFinish Expected;
    };
    const Case cases[] = {
        {false, false, "TimeBg", GameFinish::None},
        {true, false, "TimeBg", GameFinish::Success},
        {false, true, "ChampTimeBg", GameFinish::None},
        {true, true, "ChampTimeBg", GameFinish::Tied},
    };
    for (const Case& c : cases) {
        TestWorld world;
        ASSERT_TRUE(c.Champ ? world.StartChampionship(1) : world.StartLevel(kThreeCampLevel));
        // None doubles as the expected value without the debug model: it stays if GameFinished is
        // not raised.
        GameFinish finished = GameFinish::None;
        Game::Instance().GameFinished.Add([&finished](GameFinish finish) { finished = finish; });
        // Set in every round, false as well as true, because GameSetting is a singleton and the
        // previous case's value could otherwise carry over.
        GameSetting::Instance().SetIsDebug(c.Debug);
        // The press itself must succeed in all four cases, so a result of None means that the
        // button was pressed and ignored, not that it was missing.
        ASSERT_TRUE(world.PressButton(c.Button));
        EXPECT_EQ(finished, c.Expected) << c.Button << (c.Debug ? " in the debug model" : "");
    }
}

TEST(GameFormCloseTest, AClosedFormNoLongerListens) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(kThreeCampLevel));
    GameForm* form = OpenGameForm(world);
    ASSERT_NE(form, nullptr);
    // Looked up before the form closes. The checks at the end still read the form's children, so
    // the test needs those objects to outlive Close.
    platform::Transform& notice = *form->GetTransform().Find("KillTips");
    std::vector<AIPlayerEntity*> rivals = world.Shown<AIPlayerEntity>();
    ASSERT_FALSE(rivals.empty());
    form->Close(true);
    // These are the events that show the notice and the tips label on an open form. After closing,
    // both must stay hidden, and the rank refresh has to pass without the bar's help.
    GameEntry::Event->FireNow(nullptr, GameKillEvent::Create(nullptr, rivals[0]));
    GameEntry::Event->FireNow(nullptr, GuideTipsEvent::Create(false, "GuideTips1", glm::vec4(1.0f)));
    GameEntry::Event->FireNow(nullptr, RefreshPlayerRankEvent::Create());
    EXPECT_FALSE(notice.GetGameObject().ActiveSelf());
    EXPECT_FALSE(form->GetTransform().Find("GuideTipsLable")->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace arena::testing
