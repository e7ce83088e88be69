/*
 * Drives the home map in a test world and checks the road of islands, its dots and ring, the
 * scrolling camera, the reward boxes and the way into a match. Each test first places a player
 * through StartAt, and the helpers that reach into the map count on its success. Input goes in
 * through buttons, scroll values or the pointer router, and results are read back from scene
 * nodes, the user and the saved data. Many expected numbers follow from one layout rule: island n
 * stands at depth 18 * (n - 1) - 3.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/level/LevelReader.h"
#include "core/level/TransformDataManager.h"
#include "entity/MapRewardEntityData.h"
#include "entry/GameEntry.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/UIPointerPress.h"
#include "support/TestWorld.h"
#include "ui/frontend/AttentionEntity.h"
#include "ui/frontend/CameraScrollComponent.h"
#include "ui/frontend/CastleComponent.h"
#include "ui/frontend/GetRewardForm.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/LevelMapComponent.h"
#include "ui/frontend/MapRewardBoxEntity.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// The arrival of the level to play: 1 s wait, 0.7 s rise, 0.3 s ring; with room for the camera to settle.
constexpr double kArrival = 2.5;

// The map as the player finds it at a displayed level (a castle built, so the home opens on the map).
class LevelMap : public ::testing::Test {
protected:
    // The stored level counts from 0 and the displayed one from 1, so displayed level 12 is stored
    // as 11. Returns false as soon as a wait fails, so callers assert on it before they touch the
    // map.
    bool StartAt(int uiLevel, int castleLevel = 1) {
        UserSetting user = TestWorld::UserAtLevel(uiLevel - 1);
        user.CastleLevel = castleLevel;
        WorldSetup setup;
        setup.User = user;
        if (!world.Start(setup)) {
            return false;
        }
        // The wait accepts Loaded or any later state, because a match that starts by itself may
        // already have moved on when the state is polled.
        if (uiLevel <= 2) {
            // No home at the first levels (their match starts by itself); the map is there all the same.
            return world.RunUntil([this] { return world.State() >= GameState::Loaded; }, "the level loads");
        }
        if (!world.WaitForState(GameState::Loaded)) {
            return false;
        }
        // Loaded alone is not enough here: the home opens separately, and its battle button being
        // found is the sign that the map can be used.
        return world.RunUntil([this] { return world.FindUI("MapBattleButton") != nullptr; }, "the home's map");
    }
    // Dereferences every step of the lookup, so it is valid only after StartAt has succeeded.
    LevelMapComponent& Map() {
        return *GameEntry::HomePageTransform->Find("LevelMap")->GetGameObject().GetComponent<LevelMapComponent>();
    }
    HomeBottomMenu* Menu() {
        platform::GameObject* home = world.FindUI("HomeForm");
        return home != nullptr ? home->GetComponentInChildren<HomeBottomMenu>() : nullptr;
    }
    // Needs an open home, since Menu() gives null without one. Displayed levels 1 and 2 have no
    // home, so tests must not call this there.
    CameraScrollComponent& Scroll() {
        return *Menu()->LevelMapTouchTransform->GetGameObject().GetComponent<CameraScrollComponent>();
    }
    // Keeps the child order, so comparing two results shows a dot that was added, lost or moved in
    // the order.
    std::vector<std::string> DotNames() {
        std::vector<std::string> names;
        for (const platform::Transform* dot : Map().PathNode()->Children()) {
            names.push_back(dot->GetGameObject().Name());
        }
        return names;
    }
    static bool RingShown(const platform::Transform& island) {
        return island.Find("Cylinder3")->GetGameObject().ActiveSelf();
    }
    // The bounds-checked at() throws on a missing slot instead of reading past the list.
    static glm::vec4 Slot(const platform::Transform& island, std::size_t slot) {
        return island.GetGameObject().GetComponent<platform::MeshRenderer>()->Materials.at(slot);
    }
    // Levels and islands both count from 1, so the loop includes IslandCount() itself.
    std::vector<int> RingedLevels() {
        std::vector<int> levels;
        for (int level = 1; level <= Map().IslandCount(); ++level) {
            if (RingShown(*Map().Island(level))) {
                levels.push_back(level);
            }
        }
        return levels;
    }
    std::vector<MapRewardBoxEntity*> Boxes() { return world.Shown<MapRewardBoxEntity>(); }
    // A box without data is skipped, and null means that no shown box belongs to the level.
    MapRewardBoxEntity* BoxOn(int level) {
        for (MapRewardBoxEntity* box : Boxes()) {
            if (box->Data() != nullptr && box->Data()->Level == level) {
                return box;
            }
        }
        return nullptr;
    }
    // Scrolls the map camera over a box and taps it where the player sees it, through the UI's pointer path.
    bool TapBox(MapRewardBoxEntity& box) {
        // The scroll value is a share of Max. At level 12 Max is 335 and the box on island 10 has
        // depth 159, which gives about 0.475.
        const float depth = box.CachedTransform().LocalPosition().z;
        Scroll().SetScrollValue(depth / Scroll().Max);
        // The projection below must use the view the tap will meet, so the camera gets time to
        // come to rest first.
        world.Run(4.0);
        platform::Camera* camera =
            LevelReader::Instance().CameraFollower->GetGameObject().GetComponentInChildren<platform::Camera>();
        // Aims 0.8 above the box's origin in its own space, so the point turns and scales with the
        // box.
        const glm::vec3 centre = box.CachedTransform().TransformPoint(glm::vec3(0.0f, 0.8f, 0.0f));
        const glm::vec3 screen = camera->WorldToScreenPoint(centre);
        // A point that is not in front of the camera has no usable screen position, so x and y are
        // read only after this check.
        if (screen.z <= 0.0f) {
            ADD_FAILURE() << "the box is behind the map camera";
            return false;
        }
        const glm::vec2 at(screen.x, screen.y);
        platform::PointerRouter& router = world.Game().UI().Router();
        // Makes sure the touch area would receive the press. Otherwise a button lying over the box
        // would take the tap, and the caller would fail later with a misleading message.
        if (!platform::UIPointerPress::IsOnTopAt(router, Menu()->LevelMapTouchTransform->GetGameObject(), at)) {
            ADD_FAILURE() << "the box at (" << at.x << ", " << at.y << ") is not under the map's touch area";
            return false;
        }
        platform::UIPointerPress::PressAt(router, at);
        world.Frame();
        return true;
    }
    // Null stands for a form that is not open, and the tests use that to tell that a reward has
    // closed or never came.
    GetRewardForm* RewardForm() {
        return dynamic_cast<GetRewardForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::GetRewardForm));
    }

    // The test framework builds a new fixture, and so a new world, for each test. Only a test that
    // starts several players has to reset it by hand.
    TestWorld world;
};

// One displayed level with the road length expected for it. The road grows by 27 islands at a
// time, so the counts are multiples of 27.
struct MapCase {
    int Level;
    int Islands;
    int LastIslandLabel;
};

TEST_F(LevelMap, GrowsColoursAndJoinsTheRoadUpToTheLevelToPlay) {
    // Level 48 is the last row of the level table; 18 and 19 sit either side of the first growth of the road.
    for (const MapCase c :
         {MapCase{1, 27, 27}, MapCase{12, 27, 27}, MapCase{18, 27, 27}, MapCase{19, 54, 54}, MapCase{48, 81, 81}}) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        ASSERT_TRUE(StartAt(c.Level));
        if (c.Level <= 2) {
            // Without a home nothing else in this test resumes the map, so it is done by hand.
            Map().Resume(nullptr);
        }
        world.Run(kArrival);
        LevelMapComponent& map = Map();
        // The colour checks below could not tell a passed island from one ahead if these two were
        // equal.
        ASSERT_NE(map.GreenMaterial, map.YellowMaterial);
        ASSERT_EQ(map.IslandCount(), c.Islands);
        const platform::Transform& last = *map.Island(c.Islands);
        EXPECT_EQ(last.GetGameObject().Name(), "Cylinder" + std::to_string(c.Islands));
        EXPECT_EQ(last.Find("LevelLabel")->GetGameObject().GetComponent<platform::TextMesh>()->Text,
                  std::to_string(c.LastIslandLabel));
        // Islands stand 18 apart and the first is at -3, so island 27 is at 18 * 26 - 3 = 465.
        EXPECT_FLOAT_EQ(last.LocalPosition().z, 18.0f * static_cast<float>(c.Islands - 1) - 3.0f);
        // A road of 27 islands has no copies, so the loop does not run for it. A copy shares its
        // model's x but carries its own number as a tag.
        for (int level = 28; level <= c.Islands; ++level) {
            // The layout's islands are copied in turn: 28 looks like 1, 54 like 27, 55 like 1 again.
            const platform::Transform& model = *map.Island((level - 1) % 27 + 1);
            ASSERT_FLOAT_EQ(map.Island(level)->LocalPosition().x, model.LocalPosition().x) << "level " << level;
            ASSERT_EQ(map.Island(level)->Find("LevelDigits")->GetGameObject().Tag(), std::to_string(level));
        }

        // One path of seven dots into every level up to the one to play, each dot once.
        const std::vector<std::string> dots = DotNames();
        // PositionCount is one more than the dots in a path. Level 12 has 11 paths of 7 dots, 77
        // in all, and level 1 has none.
        EXPECT_EQ(dots.size(), static_cast<std::size_t>((c.Level - 1) * (map.PositionCount - 1)));
        // A set drops repeated names, so equal sizes prove that no dot was made twice.
        EXPECT_EQ(std::set<std::string>(dots.begin(), dots.end()).size(), dots.size());
        // The level to play falls in neither branch, so its colours are left unchecked here.
        for (int level = 1; level <= map.IslandCount(); ++level) {
            const platform::Transform& island = *map.Island(level);
            if (level < c.Level) {
                EXPECT_EQ(Slot(island, 0), map.GreenMaterial) << "passed level " << level;
                EXPECT_EQ(Slot(island, 1), map.GreenMaterial) << "passed level " << level;
            } else if (level > c.Level) {
                EXPECT_EQ(Slot(island, 0), map.YellowMaterial) << "level ahead " << level;
                EXPECT_EQ(Slot(island, 1), map.RedMaterial) << "level ahead " << level;
            }
        }
        EXPECT_EQ(RingedLevels(), std::vector<int>{c.Level}) << "only the level to play wears the ring";
        if (c.Level >= 2) {
            EXPECT_TRUE(map.LevelAnimationPlayed(c.Level));
            // The tolerance allows for rounding at the end of the animated rise.
            EXPECT_NEAR(map.Island(c.Level)->LocalPosition().y, -2.8f, 1e-4f) << "the arrival settles it";
            EXPECT_EQ(map.Island(c.Level)->Find("Cylinder3")->LocalScale(), glm::vec3(1.0f));
        } else {
            EXPECT_FALSE(map.LevelAnimationPlayed(1));
        }
        // The level before the one to play, but at least 1, so levels 1 and 2 both give 1. Level
        // 12 gives 11, which puts the cloud at 18 * 21 = 378.
        const int old = std::max(c.Level - 1, 1);
        EXPECT_FLOAT_EQ(GameEntry::HomePageTransform->Find("Cloud")->LocalPosition().z, 18.0f * (old + 10));
        Camerafollow* rig = LevelReader::Instance().CameraFollower;
        ASSERT_NE(rig, nullptr);
        // Scroll() needs the home, which exists only from level 3 on.
        if (c.Level > 2) {
            EXPECT_EQ(rig->GetTarget(), TransformDataManager::Instance().MapCameraNode());
            EXPECT_FLOAT_EQ(Scroll().Max, 18.0f * (old + 10) - 43.0f);
        }
        // The next case starts another player in the same fixture, so this world has to be torn
        // down first. References taken from the map must not be used beyond this point.
        world.Reset();
    }
}

TEST_F(LevelMap, EveryResumeLeavesEachPathAndTheRingsAsTheyWere) {
    ASSERT_TRUE(StartAt(12));
    // A resume while the new island is still on its way in must not set it down early.
    ASSERT_TRUE(world.PressButton("BaseButton"));
    ASSERT_TRUE(world.PressButton("MapButton"));
    EXPECT_FALSE(RingShown(*Map().Island(12))) << "the ring waits for the arrival";
    // The baseline is taken after the arrival has ended, so that the rounds below compare settled
    // states.
    world.Run(kArrival);
    const std::vector<std::string> before = DotNames();
    ASSERT_EQ(before.size(), 11u * 7u);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(world.PressButton("BaseButton"));
        world.Run(0.5);
        ASSERT_TRUE(world.PressButton("MapButton"));
        world.Run(0.5);
    }
    // Compares names and order, so a resume that built the paths a second time would show up as
    // extra entries.
    EXPECT_EQ(DotNames(), before);
    EXPECT_EQ(RingedLevels(), std::vector<int>{12});
    EXPECT_NEAR(Map().Island(12)->LocalPosition().y, -2.8f, 1e-4f);
    // Passed islands lie at -6.8, four units below the settled level to play at -2.8.
    for (int level = 2; level < 12; ++level) {
        EXPECT_FLOAT_EQ(Map().Island(level)->LocalPosition().y, -6.8f) << "passed level " << level;
    }
}

TEST_F(LevelMap, ScrollingKeepsTheCameraBetweenTheFirstIslandAndTheRoadsEnd) {
    ASSERT_TRUE(StartAt(12));
    CameraScrollComponent& scroll = Scroll();
    platform::Transform& node = *TransformDataManager::Instance().MapCameraNode();
    // The 21 is the last passed level, 11, plus 10, so the camera's limit is 378 - 43 = 335.
    const float max = 18.0f * 21.0f - 43.0f;
    ASSERT_FLOAT_EQ(scroll.Max, max);
    // The scroll content is 50 units tall for each unit of depth between Min and Max.
    EXPECT_FLOAT_EQ(scroll.ScrollView->Content->SizeDelta.y, (max - scroll.Min) * 50.0f);
    // Opened on the level to play: island 12 stands at depth 195.
    EXPECT_NEAR(scroll.ScrollValue(), 195.0f / (max + scroll.Min), 1e-3f);

    // A finger dragging far up and far down through the touch area: the camera stops at both ends.
    platform::PointerRouter& router = world.Game().UI().Router();
    glm::vec2 centre(0.0f);
    ASSERT_TRUE(platform::UIPointerPress::Centre(*world.FindUI("MapTouch"), centre));
    // Each move is measured from the point of contact, so step 10 of an 800 drag is at 400. A
    // frame after every step lets the scroll view see a moving finger instead of one jump.
    auto drag = [&](float dy) {
        router.PointerDown(0, centre);
        for (int step = 1; step <= 20; ++step) {
            router.PointerMove(0, centre + glm::vec2(0.0f, dy * static_cast<float>(step) / 20.0f));
            world.Frame();
        }
        router.PointerUp(0, centre + glm::vec2(0.0f, dy));
        world.Frame();
    };
    // Forty drags add up to 32000 units, so the end is reached by repetition and the remaining
    // drags push against it.
    for (int i = 0; i < 40; ++i) {
        drag(800.0f);
    }
    EXPECT_FLOAT_EQ(scroll.ScrollValue(), 0.0f);
    EXPECT_FLOAT_EQ(node.LocalPosition().z, scroll.Min - 10.0f) << "the bottom shows the first islands";
    for (int i = 0; i < 40; ++i) {
        drag(-800.0f);
    }
    // The far end is checked as a range: within 2 units of the limit, yet not beyond it.
    EXPECT_GT(node.LocalPosition().z, max - 2.0f);
    EXPECT_LE(node.LocalPosition().z, max) << "never past the road's end";
    // Scrolling moves the camera node along z alone, so x and y must still be those of the lowest
    // position.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, scroll.MinPosition().x);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, scroll.MinPosition().y);
}

TEST_F(LevelMap, ATappedBoxOfAPassedLevelOpensItsRewardAndTheMapRemembersIt) {
    ASSERT_TRUE(StartAt(12));
    // With 27 islands the boxes belong to levels 5, 10, 15, 20 and 25.
    ASSERT_TRUE(world.RunUntil([this] { return Boxes().size() == 5u; }, "a box beside every fifth island"));
    MapRewardBoxEntity* box = BoxOn(10);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CachedAnimation()->Speed, 1.0f) << "a passed level's box bobs";
    EXPECT_EQ(BoxOn(15)->CachedAnimation()->Speed, 0.0f) << "a box ahead is frozen";
    const glm::vec3 island = Map().Island(10)->LocalPosition();
    const glm::vec3 at = box->CachedTransform().LocalPosition();
    // The box stands 4.5 towards the middle of the road: an island at x = -3 would have its box at
    // 1.5.
    EXPECT_FLOAT_EQ(at.x, island.x < 0.0f ? island.x + 4.5f : island.x - 4.5f);
    EXPECT_FLOAT_EQ(at.z, island.z);
    EXPECT_EQ(box->CachedTransform().Parent(), Map().RewardBoxNode());

    ASSERT_TRUE(TapBox(*box));
    // The box counts as opened right after the tap, before the reward form is waited for.
    EXPECT_TRUE(box->Data()->Opened);
    EXPECT_TRUE(box->CachedTransform().Find("FX_Open")->GetGameObject().ActiveSelf());
    ASSERT_TRUE(world.RunUntil([this] { return world.FindUI("GetRewardButton") != nullptr; }, "the box reward"));
    // Read before the button is pressed, so the 140 below is the gain from this reward alone.
    const int gold = GameEntry::User->GoldCount();
    ASSERT_TRUE(world.PressButton("GetRewardButton"));
    ASSERT_TRUE(world.RunUntil([this] { return RewardForm() == nullptr; }, "the reward closes"));
    EXPECT_EQ(GameEntry::User->GoldCount(), gold + 140);
    ASSERT_TRUE(world.SavedUser().has_value());
    // The save lists boxes by item id, not by level: the box of level 10 has id 2.
    EXPECT_EQ(world.SavedUser()->MapRewards, std::vector<int>{2});

    // Back on the map the box stays open; a second tap grants nothing more.
    ASSERT_TRUE(world.PressButton("BaseButton"));
    ASSERT_TRUE(world.PressButton("MapButton"));
    const auto& rewards = Map().RewardList();
    const auto entry = std::find_if(rewards.begin(), rewards.end(), [](const auto& r) { return r.ItemId == 2; });
    ASSERT_NE(entry, rewards.end());
    EXPECT_TRUE(entry->Opened);
    // The box is looked up again, because the map has been left and resumed since the first
    // pointer was taken.
    ASSERT_TRUE(TapBox(*BoxOn(10)));
    // The absence of a form means something only after it has had time to open.
    world.Run(2.5);
    EXPECT_EQ(RewardForm(), nullptr);
    EXPECT_EQ(GameEntry::User->GoldCount(), gold + 140);
}

TEST_F(LevelMap, AScrollWhileTheCastleSlidesAwayStaysWhereThePlayerPutIt) {
    ASSERT_TRUE(StartAt(12));
    ASSERT_TRUE(world.PressButton("BaseButton"));
    world.Run(1.0);
    auto* castle = world.FindUI("Castle")->GetComponent<CastleComponent>();
    ASSERT_NE(castle, nullptr);
    ASSERT_TRUE(castle->Showed());
    ASSERT_TRUE(world.PressButton("MapButton"));
    // The case depends on scrolling during the slide, so the test stops if the castle has already
    // gone.
    ASSERT_TRUE(castle->GetGameObject().ActiveSelf()) << "the castle is still sliding out";
    const float levelToPlay = Scroll().ScrollValue();
    // Half the opening value is clearly a different place, so a jump back to the level to play at
    // the end of the slide would be noticed.
    const float scrolled = levelToPlay * 0.5f;
    Scroll().SetScrollValue(scrolled);
    const platform::Transform& node = *TransformDataManager::Instance().MapCameraNode();
    // Read straight after the scroll, because the camera node is expected to take its new depth at
    // once.
    const float depth = node.LocalPosition().z;
    ASSERT_TRUE(world.RunUntil([castle] { return !castle->GetGameObject().ActiveSelf(); }, "the castle slides out"));
    world.Run(0.5);
    EXPECT_FLOAT_EQ(Scroll().ScrollValue(), scrolled);
    EXPECT_FLOAT_EQ(node.LocalPosition().z, depth);
    EXPECT_NE(world.FindUI("MapBattleButton"), nullptr) << "the battle button is back with the map";
}

// Level 5 is the one to play here, which shows that reaching a level is not enough: its box opens
// only once the level is passed.
TEST_F(LevelMap, ABoxAheadOnlyTellsFromWhichLevelItOpens) {
    ASSERT_TRUE(StartAt(5));
    ASSERT_TRUE(world.RunUntil([this] { return BoxOn(5) != nullptr; }, "the box beside level 5"));
    MapRewardBoxEntity& box = *BoxOn(5);
    EXPECT_EQ(box.CachedAnimation()->Speed, 0.0f);
    ASSERT_TRUE(TapBox(box));
    ASSERT_TRUE(world.RunUntil([this] { return world.FirstShown<AttentionEntity>() != nullptr; }, "the notice"));
    EXPECT_FALSE(box.Data()->Opened);
    world.Run(2.5);
    EXPECT_EQ(RewardForm(), nullptr);
    // The user's list must stay empty too, since an entry there would mark the box as collected.
    EXPECT_TRUE(GameEntry::User->Data().MapRewards.empty());
}

TEST_F(LevelMap, TheFirstBoxOpensByItselfWhenItsLevelIsPassed) {
    ASSERT_TRUE(StartAt(6));
    ASSERT_TRUE(world.RunUntil([this] { return BoxOn(5) != nullptr; }, "the box beside level 5"));
    // Nothing is tapped in this test, so whatever opens the box is the map's own timer.
    world.Run(1.5);
    EXPECT_FALSE(BoxOn(5)->Data()->Opened) << "not before 2 s";
    ASSERT_TRUE(world.RunUntil([this] { return RewardForm() != nullptr; }, "the box opens by itself", 4.0));
    EXPECT_TRUE(BoxOn(5)->Data()->Opened);
}

// StartAt has already waited for the level to load, so the button only has to lead on to Start.
// The map camera's node must then be off.
TEST_F(LevelMap, TheBattleButtonStartsTheMatchLoadedBehindTheMap) {
    ASSERT_TRUE(StartAt(12));
    ASSERT_TRUE(world.PressButton("MapBattleButton"));
    EXPECT_NE(world.FindUI("SearchDialog"), nullptr);
    ASSERT_TRUE(world.WaitForState(GameState::Start));
    EXPECT_FALSE(TransformDataManager::Instance().MapCameraNode()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace arena::testing
