#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/level/TransformDataManager.h"
#include "data/DRCastle.h"
#include "entity/EntityData.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "support/TestWorld.h"
#include "ui/frontend/CastleComponent.h"
#include "ui/frontend/CastleEntity.h"
#include "ui/frontend/CastleRows.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// Level row 10 is displayed as level 11: the home opens over the loaded match.
constexpr int kHomeLevel = 10;

bool StartAtHome(TestWorld& world, int castleLevel, int gold) {
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(kHomeLevel);
    setup.User->CastleLevel = castleLevel;
    setup.User->GoldCount = gold;
    if (!world.Start(setup) || !world.WaitForState(GameState::Loaded)) {
        return false;
    }
    if (!world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home opens")) {
        return false;
    }
    world.Run(0.5);
    return true;
}

// The castle tab, its panel slid in.
bool OpenBase(TestWorld& world) {
    if (!world.PressButton("BaseButton")) {
        return false;
    }
    world.Run(0.5);
    return world.FindUI("LevelBox") != nullptr;
}

std::string TextOf(TestWorld& world, const char* name) {
    platform::GameObject* object = world.FindUI(name);
    platform::Text* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no text '" + std::string(name) + "'>";
}

std::vector<int> PartTypes(TestWorld& world) {
    std::vector<int> types;
    for (CastleEntity* part : world.Shown<CastleEntity>()) {
        types.push_back(part->GetEntityData()->TypeId());
    }
    return types;
}

platform::Transform* Scenery(const char* name) {
    return GameEntry::HomePageTransform->Find("CastleRoot")->Find(name);
}

glm::vec3 CameraNode() {
    return TransformDataManager::Instance().CastleCameraNode()->LocalPosition();
}

// The flight out, the pause over the castle and the flight back, with a little to spare. [Units: s]
double FlightTime(float pause) {
    return 2 * CastleComponent::FlightTime + pause + 0.5;
}

TEST(CastleTest, TheFirstOpeningGrantsLevelOneFreeAndFliesOverTheNewCastle) {
    TestWorld world;
    // Castle level 0 at level 11: the home opens on the base by itself.
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(kHomeLevel);
    setup.User->GoldCount = 150;
    ASSERT_TRUE(world.Start(setup));
    ASSERT_TRUE(world.RunUntil([&] { return world.Game().UI().HasUIForm("HomeForm"); }, "the home opens"));
    world.Frame();
    const std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CastleLevel, 1);
    EXPECT_EQ(saved->GoldCount, 150);
    // The home steps aside while the camera is out.
    EXPECT_EQ(world.FindUI("HomeForm"), nullptr);
    // The camera node rests where the castle stands.
    const glm::vec3 home = GameEntry::HomePageTransform->Find("CastleRoot")->LocalPosition();
    world.Run(CastleComponent::FlightTime + 1.0);
    EXPECT_GT(glm::distance(CameraNode(), home), 5.0f);
    EXPECT_EQ(PartTypes(world), std::vector<int>{CastleComponent::FirstPartId});
    EXPECT_TRUE(world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home comes back", 10));
    world.Run(0.5);
    EXPECT_LT(glm::distance(CameraNode(), home), 0.01f);
    EXPECT_EQ(TextOf(world, "LevelLabel"), "1");
    EXPECT_EQ(TextOf(world, "ExpLabel"), "125/1500");
    EXPECT_EQ(TextOf(world, "PriceLabel"), "200");
    // 150 gold does not buy level 2: the button is greyed out, and the battle and the map are still in reach.
    EXPECT_NE(world.FindUI("InactiveBackground"), nullptr);
    EXPECT_NE(world.FindUI("BattleButton"), nullptr);
    EXPECT_NE(world.FindUI("HomeBottomMenu"), nullptr);
}

TEST(CastleTest, ExactlyThePriceRaisesTheCastleSavesItAndSinksWhatItReplaces) {
    TestWorld world;
    // The level 3 row prices level 4 at 600.
    ASSERT_TRUE(StartAtHome(world, 3, 600));
    ASSERT_TRUE(OpenBase(world));
    EXPECT_EQ(TextOf(world, "LevelLabel"), "3");
    EXPECT_EQ(TextOf(world, "PriceLabel"), "600");
    EXPECT_EQ(world.FindUI("InactiveBackground"), nullptr);
    ASSERT_NE(Scenery("Rock01"), nullptr);
    EXPECT_TRUE(Scenery("Rock01")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Scenery("Tree01")->GetGameObject().ActiveSelf());

    ASSERT_TRUE(world.PressButton("UpdateButton"));
    const std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->CastleLevel, 4);
    EXPECT_EQ(saved->GoldCount, 0);
    world.Run(1.0);
    EXPECT_EQ(world.FindUI("HomeForm"), nullptr);
    // Level 4 adds part 1024 and the level 3 row's rock goes down into the ground.
    const std::vector<int> parts = PartTypes(world);
    EXPECT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts.back(), CastleComponent::FirstPartId + 3);
    EXPECT_LT(Scenery("Rock01")->LocalPosition().y, 0.0f);
    EXPECT_TRUE(Scenery("Fence01")->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Scenery("Fence01")->LocalPosition().y, 0.0f);

    EXPECT_TRUE(world.RunUntil([&] { return world.FindUI("LevelBox") != nullptr; }, "the panel comes back",
                               FlightTime(CastleComponent::UpgradePause)));
    world.Run(0.5);
    EXPECT_FLOAT_EQ(Scenery("Rock01")->LocalPosition().y, CastleEntity::SinkTo);
    EXPECT_EQ(TextOf(world, "LevelLabel"), "4");
    EXPECT_EQ(TextOf(world, "ExpLabel"), "500/1500");
    EXPECT_EQ(TextOf(world, "PriceLabel"), "900");
    EXPECT_NE(world.FindUI("InactiveBackground"), nullptr);
    platform::Image* fill = world.FindUI("ProgressFill")->GetComponent<platform::Image>();
    EXPECT_NEAR(fill->FillAmount, 500.0f / 1500.0f, 1e-4f);
}

// The form resumed while the camera is out (another form closing over it) picks the map; the flight's end leaves
// that view instead of sliding the castle panel in over it.
TEST(CastleTest, AResumeDuringTheFlightKeepsTheViewItPicked) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, 3, 600));
    ASSERT_TRUE(OpenBase(world));
    HomeBottomMenu* menu = world.FindUI("HomeForm")->GetComponentInChildren<HomeBottomMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(world.PressButton("UpdateButton"));
    world.Run(1.0);
    menu->Resume();
    EXPECT_TRUE(world.RunUntil([&] { return world.FindUI("HomeForm") != nullptr; }, "the home comes back",
                               FlightTime(CastleComponent::UpgradePause)));
    world.Run(0.5);
    EXPECT_EQ(menu->CurrentButton(), menu->MapButton);
    EXPECT_NE(world.FindUI("MapBattleButton"), nullptr);
    EXPECT_EQ(world.FindUI("LevelBox"), nullptr);
    EXPECT_EQ(GameEntry::User->Data().CastleLevel, 4);
}

// Short of the price, or at the top level with gold to spare, the button changes nothing.
TEST(CastleTest, TheUpgradeDoesNothingWithoutEnoughGoldOrAtTheTopLevel) {
    struct Case {
        int Castle;
        int Gold;
        const char* Level;
        const char* Price;
    };
    // A castle beyond the table shows the highest row.
    const Case cases[] = {{3, 599, "3", "600"}, {12, 99999, "12", "MAX"}, {13, 99999, "12", "MAX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("castle " + std::to_string(c.Castle) + ", gold " + std::to_string(c.Gold));
        TestWorld world;
        ASSERT_TRUE(StartAtHome(world, c.Castle, c.Gold));
        ASSERT_TRUE(OpenBase(world));
        EXPECT_EQ(TextOf(world, "LevelLabel"), c.Level);
        EXPECT_EQ(TextOf(world, "PriceLabel"), c.Price);
        EXPECT_NE(world.FindUI("InactiveBackground"), nullptr);
        const std::size_t parts = PartTypes(world).size();
        ASSERT_TRUE(world.PressButton("UpdateButton"));
        world.Run(1.0);
        EXPECT_NE(world.FindUI("HomeForm"), nullptr);
        EXPECT_EQ(GameEntry::User->Data().CastleLevel, c.Castle);
        EXPECT_EQ(GameEntry::User->GoldCount(), c.Gold);
        EXPECT_EQ(PartTypes(world).size(), parts);
    }
}

TEST(CastleTest, ACastleOfLevelOneWithoutGoldKeepsTheWayBackToTheMapAndTheBattle) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, 1, 0));
    ASSERT_TRUE(OpenBase(world));
    EXPECT_EQ(world.FindUI("MapBattleButton"), nullptr);
    EXPECT_NE(world.FindUI("HomeBottomMenu"), nullptr);
    EXPECT_NE(world.FindUI("BattleButton"), nullptr);

    ASSERT_TRUE(world.PressButton("MapButton"));
    world.Run(0.5);
    EXPECT_EQ(world.FindUI("Castle"), nullptr);
    EXPECT_NE(world.FindUI("MapBattleButton"), nullptr);

    // And the castle's own battle button starts the match as the map's does.
    ASSERT_TRUE(OpenBase(world));
    ASSERT_TRUE(world.PressButton("BattleButton"));
    EXPECT_TRUE(world.WaitForState(GameState::Start));
}

TEST(CastleTest, WithTheNextLevelAffordableAtLevelOneTheBattleWaitsButTheMenuStays) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, 1, 5000));
    ASSERT_TRUE(OpenBase(world));
    EXPECT_EQ(world.FindUI("BattleButton"), nullptr);
    EXPECT_NE(world.FindUI("HomeBottomMenu"), nullptr);
    EXPECT_EQ(world.FindUI("InactiveBackground"), nullptr);
}

TEST(CastleTest, TheHomeRebuildsTheStandingCastleQuietlyAndOnlyOnce) {
    TestWorld world;
    ASSERT_TRUE(StartAtHome(world, 5, 0));
    const std::vector<int> expected = {1021, 1022, 1023, 1024, 1025};
    EXPECT_EQ(PartTypes(world), expected);
    // Everything rows 1 to 4 replaced is gone at once; what later levels replace still stands.
    for (const char* gone : {"Tree01", "Tree02", "Rock01", "Fence01", "Fence02"}) {
        EXPECT_FALSE(Scenery(gone)->GetGameObject().ActiveSelf()) << gone;
    }
    for (const char* standing : {"Hut01", "Tree03", "Gate01"}) {
        EXPECT_TRUE(Scenery(standing)->GetGameObject().ActiveSelf()) << standing;
    }
    // Another resume finds the parts standing and adds none; showing the tab again only refreshes it.
    GameEntry::User->AddGold(5);
    world.FindUI("HomeForm")->GetComponentInChildren<HomeBottomMenu>()->Resume();
    ASSERT_TRUE(OpenBase(world));
    ASSERT_TRUE(OpenBase(world));
    EXPECT_EQ(PartTypes(world), expected);
}

TEST(CastleTest, CameraOffsetsAndSunkItemsReadTheTableLeniently) {
    TestWorld world;
    ASSERT_TRUE(world.Start());
    struct Case {
        const char* Text;
        glm::vec3 Offset;
    };
    const Case cases[] = {
        {"-4.5,6.8,-8.7", {-4.5f, 6.8f, -8.7f}},
        {" 1 , 2 ,3", {1, 2, 3}},
        {"1,2", {1, 1, 1}},
        {"1,2,3,4", {1, 1, 1}},
        {"", {1, 1, 1}},
        {"x,2,", {0, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CastleRows::CameraOffset(c.Text), c.Offset) << '"' << c.Text << '"';
    }
    EXPECT_TRUE(CastleRows::SunkItems(1).empty());
    EXPECT_TRUE(CastleRows::SunkItems(2).empty());  // level 1 replaces nothing ("-")
    EXPECT_EQ(CastleRows::SunkItems(3), (std::vector<std::string>{"Tree01", "Tree02"}));
    EXPECT_EQ(CastleRows::SunkItems(13).size(), 12u);
    ASSERT_NE(CastleRows::Highest(), nullptr);
    EXPECT_EQ(CastleRows::Highest()->Level(), 12);
    EXPECT_EQ(CastleRows::ByLevel(13), nullptr);
}

}  // namespace
}  // namespace arena::testing
