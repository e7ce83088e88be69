/*
 * Starts levels in a TestWorld and measures the name plates as the HUD really places them, instead
 * of calling the layout by itself. Helpers collect the visible head bars and tower bars from their
 * HUD groups and turn them into world rectangles, which are compared with one another and with the
 * window. A bar counts as the local player's when the transform it follows is a child of that
 * player's transform. The last test leaves the HUD aside and checks the contrast of name colours
 * against their plates.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "actors/foods/FoodsEntity.h"
#include "actors/players/MyPlayerEntity.h"
#include "actors/players/NameHelper.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "support/TestWorld.h"
#include "ui/match/GoldItem.h"
#include "ui/match/HUDComponent.h"
#include "ui/match/HUDItemManager.h"
#include "ui/match/NamePlateArranger.h"
#include "ui/match/NamePlateLayout.h"

namespace arena::testing {
namespace {

// Level row 23: six camps, the players starting close together.
constexpr int kSixCampLevel = 23;

// Looks the node up by name below the item, so the names passed in must match those in the head
// bar's hierarchy. The rectangle is in world space, which lets nodes of different bars be compared
// directly.
platform::UIRect RectOfNode(const GoldItem& item, const char* name) {
    platform::Transform* node = item.GetTransform().Find(name);
    EXPECT_NE(node, nullptr) << name;
    return node->GetGameObject().GetComponent<platform::RectTransform>()->WorldRect();
}

// The drawn plate: the name's backing and the bar below it.
platform::UIRect DrawnPlate(const GoldItem& item) {
    const platform::UIRect name = RectOfNode(item, "NamePlate");
    const platform::UIRect bar = RectOfNode(item, "LevelBar");
    // Taking the lower minimum and the higher maximum per axis gives the smallest box around both.
    // A name at (100, 50)-(230, 80) with a bar at (110, 40)-(220, 50) gives (100, 40)-(230, 80).
    return platform::UIRect{glm::min(name.Min, bar.Min), glm::max(name.Max, bar.Max)};
}

// Being in the active list doesn't mean being visible, so bars that are dead, fully faded or
// switched off are left out. Without that filter, the overlap checks would also count plates
// nobody sees.
std::vector<GoldItem*> ShownHeadBars() {
    std::vector<GoldItem*> shown;
    for (HUDItem* item : GameEntry::HUD->GetGroup(HUDGroupType::Gold)->m_Manager.ActiveItems()) {
        auto* bar = dynamic_cast<GoldItem*>(item);
        const auto* group = item->GetGameObject().GetComponent<platform::CanvasGroup>();
        if (bar != nullptr && !bar->Death && group->Alpha > 0.0f && item->GetGameObject().ActiveSelf()) {
            shown.push_back(bar);
        }
    }
    return shown;
}

// Applies the same visibility rule as ShownHeadBars, but takes the rectangle of the whole item,
// because a tower bar has no separate name backing to join to it.
std::vector<platform::UIRect> ShownTowerBars() {
    std::vector<platform::UIRect> shown;
    for (HUDItem* item : GameEntry::HUD->GetGroup(HUDGroupType::Hpbar)->m_Manager.ActiveItems()) {
        const auto* group = item->GetGameObject().GetComponent<platform::CanvasGroup>();
        if (!item->Death && group->Alpha > 0.0f && item->GetGameObject().ActiveSelf()) {
            shown.push_back(item->Rect()->WorldRect());
        }
    }
    return shown;
}

// The parameter is the window size in pixels, width first.
class NamePlateMatchTest : public ::testing::TestWithParam<glm::vec2> {};

TEST_P(NamePlateMatchTest, NamesAreLegibleApartAndInsideTheWindow) {
    const glm::vec2 screen = GetParam();
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(kSixCampLevel, 7));
    // The size is set once the level is running, so the HUD has to adapt to it before the first
    // measurement, which comes after a second of play.
    world.Game().UI().SetScreenSize(screen);
    const MyPlayerEntity* mine = world.FirstShown<MyPlayerEntity>();
    ASSERT_NE(mine, nullptr);
    // Through the start, while the players leave their camps and cross each other.
    for (int second = 0; second < 8; ++second) {
        world.Run(1.0);
        const std::vector<platform::UIRect> towers = ShownTowerBars();
        const std::vector<GoldItem*> bars = ShownHeadBars();
        // Without at least one bar the loops below would have nothing to check and the test would
        // pass empty.
        ASSERT_GE(bars.size(), 1u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const platform::Text& name = *bars[i]->NameText();
            platform::UIRect rect;
            glm::vec2 scale;
            // Compute also returns the scale that has built up down to the label. The font size
            // times that scale is the height on screen: size 40 at a scale of 0.5 is drawn as 20
            // pixels.
            name.GetGameObject().GetComponent<platform::RectTransform>()->Compute(rect, scale);
            EXPECT_GE(static_cast<float>(name.FontSize) * scale.y, NamePlateArranger::MinNamePixels - 0.01f)
                << name.GetText() << " at " << screen.x << "x" << screen.y;
            const platform::UIRect plate = DrawnPlate(*bars[i]);
            // Half a pixel of slack on each side absorbs rounding in the transforms without hiding
            // a plate that is really cut off.
            EXPECT_GE(plate.Min.x, -0.5f) << name.GetText();
            EXPECT_GE(plate.Min.y, -0.5f) << name.GetText();
            EXPECT_LE(plate.Max.x, screen.x + 0.5f) << name.GetText();
            EXPECT_LE(plate.Max.y, screen.y + 0.5f) << name.GetText();
            // The bar follows a node attached to the player, not the player itself, so the
            // comparison is made one step up, with that node's parent.
            const bool own = bars[i]->Followed()->Parent() == &mine->CachedTransform();
            for (const platform::UIRect& tower : towers) {
                // The own plate is let off because the layout keeps it in its place even across a
                // tower bar.
                EXPECT_TRUE(own || !NamePlateLayout::Overlap(plate, tower)) << name.GetText() << " covers a tower bar";
            }
            for (std::size_t j = i + 1; j < bars.size(); ++j) {
                EXPECT_FALSE(NamePlateLayout::Overlap(plate, DrawnPlate(*bars[j])))
                    << name.GetText() << " and " << bars[j]->NameText()->GetText() << " after " << second + 1 << " s";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, NamePlateMatchTest,
                         ::testing::Values(glm::vec2(720.0f, 1280.0f), glm::vec2(1280.0f, 720.0f)));

TEST(NamePlateOwnTest, TheOwnBarIsDrawnOverTheOthersAndAboveTheStack) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(kSixCampLevel, 7));
    world.Run(0.5);
    MyPlayerEntity* mine = world.FirstShown<MyPlayerEntity>();
    ASSERT_NE(mine, nullptr);
    GoldItem* own = nullptr;
    // The own bar is found by the transform it follows, since its place in the list says nothing
    // about whose it is.
    for (GoldItem* bar : ShownHeadBars()) {
        if (bar->Followed() != nullptr && bar->Followed()->Parent() == &mine->CachedTransform()) {
            own = bar;
        }
    }
    ASSERT_NE(own, nullptr);
    const platform::Transform& t = own->GetTransform();
    // The last sibling is drawn after the others under the same parent and so ends up on top of
    // them. With six children, the index has to be 5.
    EXPECT_EQ(t.GetSiblingIndex() + 1, static_cast<int>(t.Parent()->ChildCount()));

    // Carrying a tall stack: the bar rises over its top instead of sitting on it.
    FoodsEntity* food = world.FirstShown<FoodsEntity>();
    ASSERT_NE(food, nullptr);
    mine->AddFoodsEntity(food);
    // Three units above the followed point, so a bar that ignored the stack would stay below the
    // food.
    const glm::vec3 high = own->Followed()->Position() + glm::vec3(0.0f, 3.0f, 0.0f);
    food->CachedTransform().SetPosition(high);
    // The bar takes up the new stack height during a frame, so the food must be added and moved
    // before this call.
    world.Frame();
    platform::RectTransform& root = *GameEntry::HUD->GetGroup(HUDGroupType::Gold)->m_Manager.m_HUDInstanceRoot;
    // Projected from where the food is after the frame, not from high, so that both heights
    // compared below belong to the same moment.
    const std::optional<glm::vec2> stackTop = HUDItem::ProjectToRoot(root, food->CachedTransform().Position());
    ASSERT_TRUE(stackTop.has_value());
    const float scale = own->GetTransform().LocalScale().y;
    // Offset and size are in the bar's own units and need its scale; the anchored position
    // doesn't. With a position of 100, an offset of 20, a height of 48 and a scale of 0.5, the
    // bottom is 100 + (20 - 24) * 0.5 = 98.
    const float plateBottom = own->Rect()->AnchoredPosition.y + (own->PlateOffset().y - own->PlateSize().y / 2) * scale;
    EXPECT_GT(plateBottom, stackTop->y);
}

TEST(NamePlateContrastTest, EveryCampsNameStandsOutFromItsPlate) {
    TestWorld world;
    ASSERT_TRUE(world.Start());
    for (const CampType camp :
         {CampType::Camp1, CampType::Camp2, CampType::Camp3, CampType::Camp4, CampType::Camp5, CampType::Camp6}) {
        const glm::vec4 name = NameHelper::GetNameColor(camp);
        // Large text's contrast for legibility, whatever the palette in the name colour table.
        EXPECT_GE(NamePlateLayout::Contrast(name, NamePlateLayout::PlateColorFor(name)), 3.0f)
            << static_cast<int>(camp);
    }
    // The ratio itself: black on white is the most there is, a colour on itself the least.
    EXPECT_NEAR(NamePlateLayout::Contrast(glm::vec4(0, 0, 0, 1), glm::vec4(1, 1, 1, 1)), 21.0f, 0.01f);
    // Equal colours have equal luminance, so the ratio is 1 whichever colour is used. The 21 above
    // is (1 + 0.05) / (0 + 0.05), white's luminance over black's with the usual 0.05 added to
    // both.
    EXPECT_FLOAT_EQ(NamePlateLayout::Contrast(glm::vec4(0.3f, 0.5f, 0.2f, 1), glm::vec4(0.3f, 0.5f, 0.2f, 1)), 1.0f);
}

}  // namespace
}  // namespace arena::testing
