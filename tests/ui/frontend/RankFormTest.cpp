#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/game/Game.h"
#include "core/game/LevelGame.h"
#include "data/DRAIName.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/GameObject.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "support/TestWorld.h"
#include "ui/frontend/MyRankCell.h"
#include "ui/frontend/RankCell.h"
#include "ui/frontend/RankForm.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

constexpr const char* kInterstitialLine = "BackHome Inter";

RankForm* OpenRankForm(TestWorld& world) {
    return dynamic_cast<RankForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::RankForm));
}

std::string TextOf(platform::GameObject& root, const char* name) {
    platform::Transform* child = root.GetTransform().Find(name);
    EXPECT_NE(child, nullptr) << name;
    const auto* text = child != nullptr ? child->GetGameObject().GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

int SoundsRequested(const char* assetName) {
    const auto& requests = GameEntry::Sound->Requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [assetName](const auto& r) { return r.AssetName == assetName; }));
}

int AINameCount() {
    return static_cast<int>(GameEntry::DataTable->GetDataTable<DRAIName>()->Count());
}

// Plays the level to its Start, wins it, and lets the level mode open the rank form with the player at `rank` and
// `score`. The result forms before it are not part of this branch, so the test opens the form the way their
// chain ends: through the level mode's OpenRankForm.
RankForm* WinAndOpenRankForm(TestWorld& world, int logicLevel, int rank, double score) {
    if (!world.StartLevel(logicLevel)) {
        return nullptr;
    }
    GameEntry::User->SetRankIndex(rank);
    GameEntry::User->SetRankScore(score);
    Game::Instance().FinishGame(GameFinish::Success);
    world.Run(3.0);
    auto* mode = dynamic_cast<LevelGame*>(Game::Instance().CurrentGame.get());
    EXPECT_NE(mode, nullptr);
    if (mode == nullptr) {
        return nullptr;
    }
    mode->OpenRankForm();
    RankForm* form = nullptr;
    world.RunUntil(
        [&] {
            form = OpenRankForm(world);
            return form != nullptr && form->Visible();
        },
        "the rank form opens");
    return form;
}

bool RunClimb(TestWorld& world, RankForm& form) {
    return world.RunUntil([&form] { return form.OnCompelete(); }, "the climb ends", 10.0);
}

TEST(RankFormTest, OpensOnTheLastRowsWithThePlayersRowRaisedAndTheButtonHidden) {
    TestWorld world;
    RankForm* form = WinAndOpenRankForm(world, 1, 5000, 150000.0);
    ASSERT_NE(form, nullptr);

    const int names = AINameCount();
    ASSERT_EQ(form->GetNumberOfCells(), names);
    EXPECT_EQ(form->rankCellDatas[static_cast<std::size_t>(names - 3)].RankIndex, 5000);
    EXPECT_EQ(form->rankCellDatas.front().RankIndex, 5000 - (names - 3));
    EXPECT_EQ(form->GetCellViewSize(0), 67.0f);

    // The climb has not run yet: the player's row shows the place it had, under the player's own name.
    ASSERT_NE(form->MyCell, nullptr);
    platform::GameObject& mine = form->MyCell->GetGameObject();
    EXPECT_EQ(TextOf(mine, "RankText"), "#5000");
    EXPECT_EQ(TextOf(mine, "NameText"), "You");
    EXPECT_EQ(mine.GetTransform().LocalScale(), glm::vec3(1.2f, 1.2f, 1.0f));
    platform::Transform* parent = mine.GetTransform().Parent();
    EXPECT_EQ(mine.GetTransform().GetSiblingIndex(), static_cast<int>(parent->ChildCount()) - 1);
    EXPECT_EQ(world.FindUI("SkipBtn"), nullptr);

    // The list stands at its end; every row in view is named and filled after its data.
    platform::RecyclingList& list = *form->Scroller;
    EXPECT_FLOAT_EQ(list.ScrollPosition(), list.GetScrollRect()->MaxScrollOffset().y);
    ASSERT_NE(list.GetItem(names - 1), nullptr);
    for (const auto& [index, cell] : list.ActiveItems()) {
        const RankCellData& data = form->rankCellDatas[static_cast<std::size_t>(index)];
        EXPECT_EQ(cell->Name(), "Cell " + std::to_string(index));
        EXPECT_EQ(TextOf(*cell, "RankText"), "#" + std::to_string(data.RankIndex));
        EXPECT_EQ(TextOf(*cell, "NameText"), data.Nickname);
    }
    // The whole table scrolls through a handful of row objects.
    EXPECT_LE(list.InstanceCount(), 9);
    EXPECT_EQ(GameEntry::User->GetUILevelId(), 3) << "the level advances when the form opens";
}

TEST(RankFormTest, AWinClimbsAboutFortyPlacesAndScrollsThereThenOffersTheButton) {
    TestWorld world;
    RankForm* form = WinAndOpenRankForm(world, 1, 5000, 150000.0);
    ASSERT_NE(form, nullptr);
    const int climbSounds = SoundsRequested("Rank_Climb");

    // A skip before the climb has ended is ignored, even when pressed mid-scroll.
    world.Run(1.0);
    EXPECT_EQ(SoundsRequested("Rank_Climb"), climbSounds + 1);
    EXPECT_FALSE(form->OnCompelete());
    form->SkipBtnClick();
    world.Frame();
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(world.State(), GameState::Finish);

    ASSERT_TRUE(RunClimb(world, *form));
    // 120000 points at 3000 a place: 40 places, or 39 when the row at 40 scored a little above its share.
    const int stored = GameEntry::User->GetOldRankIndex();
    EXPECT_TRUE(stored == 4960 || stored == 4961) << stored;
    EXPECT_TRUE(world.Log().ContainsText("新排名  " + std::to_string(stored)));
    EXPECT_FLOAT_EQ(GameEntry::User->GetRankScore(), 270000.0f);
    EXPECT_EQ(world.SavedUser()->Rank, stored);

    // The new place's row rests four rows below the top of the view, where the player's row stands.
    const int row = static_cast<int>(form->rankCellDatas.size()) - 3 - (5000 - stored);
    ASSERT_EQ(form->rankCellDatas[static_cast<std::size_t>(row)].RankIndex, stored);
    platform::RecyclingList& list = *form->Scroller;
    EXPECT_NEAR(list.ScrollPosition(), list.ItemStart(row - 4), 0.01f);
    platform::GameObject& mine = form->MyCell->GetGameObject();
    EXPECT_EQ(TextOf(mine, "RankText"), "#" + std::to_string(stored));
    EXPECT_NEAR(mine.GetTransform().LocalScale().x, 1.05f, 1e-4f);
    EXPECT_EQ(SoundsRequested("Rank_Done"), 1);
    EXPECT_NE(world.FindUI("SkipBtn"), nullptr);
}

struct NearTopCase {
    int Rank;
    std::set<int> Climbed;  // the place the climb reaches, as logged
    int Rows;               // the list: every place from 1 down to two below the player
};

// Near the top the list ends at first place, so the climb stops there; anything better than 7 is stored as 6.
TEST(RankFormTest, NearTheTopTheListStartsAtFirstPlaceAndTheClimbIsStoredAsSix) {
    for (const NearTopCase& c : {NearTopCase{20, {1}, 22}, NearTopCase{43, {3, 4}, 45}, NearTopCase{6, {1}, 8}}) {
        SCOPED_TRACE(c.Rank);
        TestWorld world;
        RankForm* form = WinAndOpenRankForm(world, 1, c.Rank, 150000.0);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->GetNumberOfCells(), c.Rows);
        for (int i = 0; i < c.Rows; ++i) {
            EXPECT_EQ(form->rankCellDatas[static_cast<std::size_t>(i)].RankIndex, i + 1);
        }
        ASSERT_TRUE(RunClimb(world, *form));
        const bool logged = std::any_of(c.Climbed.begin(), c.Climbed.end(), [&world](int place) {
            return world.Log().ContainsText("新排名  " + std::to_string(place));
        });
        EXPECT_TRUE(logged);
        EXPECT_EQ(GameEntry::User->GetOldRankIndex(), 6);
        EXPECT_EQ(TextOf(form->MyCell->GetGameObject(), "RankText"), "#6");
        EXPECT_FLOAT_EQ(form->Scroller->ScrollPosition(), 0.0f);
    }
}

struct LeaveCase {
    int LogicLevel;     // the level won; its number is one more
    int Interstitials;  // asked for by the form's button
};

// The level mode advances the level as it opens the form, so the form must judge the level that was won: 4 has
// level reward cards (the mode showed its interstitial at the finish), 3 has none but 4 after it has.
TEST(RankFormTest, LeavingAsksForTheInterstitialOnlyAfterALevelWithoutReward) {
    for (const LeaveCase& c : {LeaveCase{3, 0}, LeaveCase{2, 1}}) {
        SCOPED_TRACE(c.LogicLevel);
        TestWorld world;
        RankForm* form = WinAndOpenRankForm(world, c.LogicLevel, 5000, 150000.0);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(RunClimb(world, *form));
        EXPECT_EQ(form->ShowGameInter(), c.Interstitials == 1);
        const int before = world.Log().Count(kInterstitialLine);
        const int buttonSounds = SoundsRequested("UI_Click");

        ASSERT_TRUE(world.PressButton("SkipBtn"));
        EXPECT_FALSE(form->Visible()) << "the form closes at once";
        EXPECT_EQ(world.Log().Count(kInterstitialLine) - before, c.Interstitials);
        form->SkipBtnClick();  // a second hit in the same moment leaves nothing twice
        EXPECT_EQ(world.Log().Count(kInterstitialLine) - before, c.Interstitials);
        EXPECT_GE(SoundsRequested("UI_Click"), buttonSounds + 1);
        // The match shuts down and the next level loads behind the home.
        ASSERT_TRUE(world.RunUntil([&world] { return world.State() == GameState::Loaded; }, "the next level loads"));
        EXPECT_EQ(GameEntry::User->GetUILevelId(), c.LogicLevel + 2);
        EXPECT_EQ(world.SavedUser()->LogicLevelId, c.LogicLevel + 1);
    }
}

// The form is a column in the middle of the reference height, so the same layout fits a phone held either way.
TEST(RankFormTest, TitleListAndPlayersRowFitPortraitAndLandscapeWindows) {
    TestWorld world;
    RankForm* form = WinAndOpenRankForm(world, 1, 5000, 150000.0);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(RunClimb(world, *form));
    for (const glm::vec2 screen : {glm::vec2(1080.0f, 1920.0f), glm::vec2(1920.0f, 1080.0f), glm::vec2(720, 1600)}) {
        SCOPED_TRACE(screen.x);
        world.Game().UI().SetScreenSize(screen);
        world.Frame();
        const platform::UIRect window{glm::vec2(0.0f), screen};
        auto rectOf = [form](const char* name) {
            platform::Transform* node = form->GetTransform().Find(name);
            EXPECT_NE(node, nullptr) << name;
            return node->GetGameObject().GetComponent<platform::RectTransform>()->WorldRect();
        };
        for (const char* name : {"Title", "Scroll", "MyCell", "SkipBtn"}) {
            const platform::UIRect part = rectOf(name);
            EXPECT_TRUE(window.Contains(part.Min) && window.Contains(part.Max)) << name;
            EXPECT_GT(part.Size().y, screen.y * 0.02f) << name << " is too small to read";
        }
        const platform::UIRect list = rectOf("Scroll");
        const platform::UIRect mine = rectOf("MyCell");
        EXPECT_TRUE(list.Contains(mine.Center()));
        EXPECT_TRUE(list.Intersect(rectOf("Title")).Size().y <= 0.0f) << "the title overlaps the list";
    }
}

TEST(RankFormTest, TheClimbRowIsTheFirstFromTheTopScoringBelowTheNewScore) {
    auto rows = [](std::vector<float> scores) {
        std::vector<RankCellData> out;
        for (float score : scores) {
            out.push_back(RankCellData{static_cast<int>(out.size()) + 1, "n", score, {}});
        }
        return out;
    };
    struct Case {
        std::vector<float> Scores;
        float NewScore;
        int Row;
    };
    for (const Case& c : {Case{{}, 10.0f, -1}, Case{{9.0f, 6.0f, 3.0f}, 7.0f, 1}, Case{{9.0f, 6.0f, 3.0f}, 6.0f, 2},
                          Case{{9.0f, 6.0f, 3.0f}, 100.0f, 0}, Case{{9.0f, 6.0f, 3.0f}, 3.0f, -1}}) {
        EXPECT_EQ(RankForm::FindClimbRow(rows(c.Scores), c.NewScore), c.Row) << c.NewScore;
    }
}

}  // namespace
}  // namespace arena::testing
