/*
 * Feeds hand-written lists of plates to NamePlateLayout::Arrange and checks the places that come
 * back, with no match running behind them. Places come back in the order of the plates, so a plate
 * and its place share an index. Y grows upwards, and an anchor is the centre a plate would like to
 * have. The tests pin down that crowded plates keep apart and inside the screen, that the own
 * plate outranks the others, that list order has no effect and that rivals leave tower bars free.
 * Text width estimates are checked last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/match/NamePlateLayout.h"

namespace arena {
namespace {

using Plate = NamePlateLayout::Plate;

const platform::UIRect kLandscape{glm::vec2(0.0f), glm::vec2(1280.0f, 720.0f)};
const platform::UIRect kPortrait{glm::vec2(0.0f), glm::vec2(720.0f, 1280.0f)};
const glm::vec2 kSize(130.0f, 48.0f);

// The anchor is the plate's centre, so with the default size a plate at (640, 360) covers 575 to
// 705 across and 336 to 384 upwards. Keys should differ within one list, because they settle which
// plate gives way.
Plate At(float x, float y, int key, bool own = false, glm::vec2 size = kSize) {
    Plate plate;
    plate.Anchor = glm::vec2(x, y);
    plate.Size = size;
    plate.Key = key;
    plate.Own = own;
    return plate;
}

struct Crowd {
    std::string Name;
    platform::UIRect Screen;
    std::vector<Plate> Plates;
};

// Every plate here must be one that gets shown, since the test asserts Shown for all of them. A
// plate may start partly outside: the one at (660, 740) has its lower edge at 740 - 24 = 716,
// still under the top of 720. There must also be room for the whole crowd: six plates of 48 need
// 288 units of height plus the gaps between them.
std::vector<Crowd> Crowds() {
    return {
        {"six on one spot",
         kLandscape,
         {At(640, 360, 0, true), At(640, 360, 1), At(640, 360, 2), At(640, 360, 3), At(640, 360, 4), At(640, 360, 5)}},
        {"a tight knot, slightly apart",
         kLandscape,
         {At(600, 300, 0), At(620, 310, 1, true), At(640, 305, 2), At(610, 330, 3), At(650, 290, 4), At(630, 320, 5)}},
        {"a row across the screen",
         kPortrait,
         {At(100, 640, 0), At(180, 640, 1), At(260, 640, 2, true), At(340, 640, 3), At(420, 640, 4), At(500, 640, 5)}},
        {"stacked at the top edge",
         kLandscape,
         {At(640, 715, 0), At(650, 710, 1), At(630, 700, 2, true), At(660, 740, 3)}},
        {"in the corners, half cut",
         kPortrait,
         {At(10, 30, 0), At(715, 26, 1), At(0, 1275, 2), At(720, 1280, 3, true), At(20, 40, 4)}},
        {"a crowd at the bottom edge",
         kLandscape,
         {At(640, 24, 0), At(640, 34, 1), At(650, 29, 2), At(630, 26, 3), At(640, 36, 4, true), At(645, 32, 5)}},
        {"wide names side by side",
         kPortrait,
         {At(300, 900, 0, false, glm::vec2(300, 48)), At(400, 905, 1, true, glm::vec2(260, 48)),
          At(360, 895, 2, false, glm::vec2(200, 48))}},
    };
}

TEST(NamePlateLayoutTest, CrowdedPlatesNeverOverlapAndStayInsideTheScreen) {
    for (const Crowd& crowd : Crowds()) {
        SCOPED_TRACE(crowd.Name);
        // Arranged without tower bars, so the edges and the other plates are all that can push a
        // plate here.
        const auto places = NamePlateLayout::Arrange(crowd.Plates, crowd.Screen);
        ASSERT_EQ(places.size(), crowd.Plates.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            ASSERT_TRUE(places[i].Shown) << i;
            const platform::UIRect rect = NamePlateLayout::RectOf(places[i].Centre, crowd.Plates[i].Size);
            EXPECT_GE(rect.Min.x, crowd.Screen.Min.x) << i;
            EXPECT_GE(rect.Min.y, crowd.Screen.Min.y) << i;
            EXPECT_LE(rect.Max.x, crowd.Screen.Max.x) << i;
            EXPECT_LE(rect.Max.y, crowd.Screen.Max.y) << i;
            // Starting at i + 1 tests each pair once and keeps a plate from being compared with
            // itself.
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_FALSE(
                    NamePlateLayout::Overlap(rect, NamePlateLayout::RectOf(places[j].Centre, crowd.Plates[j].Size)))
                    << i << " and " << j;
            }
            // Only moved up or down: the plate stays over its player (unless the edge pulled it in).
            const float inside = std::clamp(crowd.Plates[i].Anchor.x, crowd.Screen.Min.x + crowd.Plates[i].Size.x / 2,
                                            crowd.Screen.Max.x - crowd.Plates[i].Size.x / 2);
            // For an anchor at x = 10 and a width of 130 on the portrait screen, the clamp to
            // 65..655 gives 65, the nearest centre that keeps the plate whole. The tolerance
            // allows a sideways shift of no more than Gap.
            EXPECT_NEAR(places[i].Centre.x, inside, NamePlateLayout::Gap + 0.01f) << i;
        }
    }
}

TEST(NamePlateLayoutTest, TheOwnPlateKeepsItsPlaceWhateverCrowdsIt) {
    // The own plate is third in the list and has the highest key, so neither its position nor its
    // key can be what keeps it in place; that leaves the Own flag.
    const std::vector<Plate> plates{At(640, 360, 3), At(640, 360, 1), At(640, 360, 7, true), At(645, 362, 0)};
    const auto places = NamePlateLayout::Arrange(plates, kLandscape);
    EXPECT_EQ(places[2].Centre, glm::vec2(640, 360));
}

TEST(NamePlateLayoutTest, PlacesDependOnThePlatesNotOnTheirOrderInTheList) {
    // Keys decide who gives way, so the order the items happen to be listed in (or were shown in) changes nothing.
    std::vector<Plate> plates{At(600, 300, 4), At(610, 305, 2, true), At(620, 300, 9), At(605, 310, 1),
                              At(615, 295, 6)};
    const auto first = NamePlateLayout::Arrange(plates, kLandscape);
    std::vector<Plate> shuffled;
    // Plate 3 goes first, then 0, 4, 1 and 2. The same indices are repeated in back, and the two
    // lists must stay equal for the comparison below to pair the right plates.
    for (const std::size_t i : {3u, 0u, 4u, 1u, 2u}) {
        shuffled.push_back(plates[i]);
    }
    const auto second = NamePlateLayout::Arrange(shuffled, kLandscape);
    const std::size_t back[] = {3, 0, 4, 1, 2};
    for (std::size_t k = 0; k < shuffled.size(); ++k) {
        // second[0] belongs to plates[3], so it is compared with first[3]. The centres must match
        // exactly: a tolerance would let through a result that still leans on the order of the
        // list.
        EXPECT_EQ(second[k].Centre, first[back[k]].Centre) << k;
    }
}

TEST(NamePlateLayoutTest, APlayerMovingALittleMovesItsPlateALittle) {
    // No jitter: a plate pushed aside by a neighbour stays put or follows small moves instead of jumping sides.
    std::vector<Plate> plates{At(640, 360, 0, true), At(650, 365, 1)};
    glm::vec2 last = NamePlateLayout::Arrange(plates, kLandscape)[1].Centre;
    for (int step = 1; step <= 20; ++step) {
        // Twenty steps of 0.5 take the anchor from 365 to 375, so it stays above the own plate's
        // centre at 360 and has no reason to change sides.
        plates[1].Anchor.y = 365.0f + static_cast<float>(step) * 0.5f;
        const glm::vec2 now = NamePlateLayout::Arrange(plates, kLandscape)[1].Centre;
        // Compared with the previous step, not with the start, so a slow drift passes and a jump
        // fails. Swapping from above the own plate to below it would take at least two plate
        // heights, 96 units, against the 1 allowed.
        EXPECT_LE(glm::length(now - last), 1.0f) << step;
        last = now;
    }
}

TEST(NamePlateLayoutTest, APlateOfAPlayerOffTheScreenHidesButTheOwnOneIsPulledIn) {
    // Feet (the middle of the lower edges) at (-200, 336), (640, 756) and (1340, 336): off; (1275, 336): on.
    const std::vector<Plate> plates{At(-200, 360, 0), At(640, 780, 1), At(1275, 360, 2), At(-300, -300, 3, true),
                                    At(1340, 360, 4)};
    const auto places = NamePlateLayout::Arrange(plates, kLandscape);
    EXPECT_FALSE(places[0].Shown);
    EXPECT_FALSE(places[1].Shown);
    EXPECT_FALSE(places[4].Shown);
    EXPECT_TRUE(places[2].Shown);  // its player in sight, the plate half cut by the edge: pulled in
    // Left at its anchor, the plate would end at 1275 + 65 = 1340, 60 past the edge, so its centre
    // has to come back to 1215 or less.
    EXPECT_LE(places[2].Centre.x + kSize.x / 2, kLandscape.Max.x);
    ASSERT_TRUE(places[3].Shown);
    EXPECT_GE(places[3].Centre.x - kSize.x / 2, 0.0f);
    EXPECT_GE(places[3].Centre.y - kSize.y / 2, 0.0f);
}

TEST(NamePlateLayoutTest, RivalPlatesKeepOffTheTowerBarsButTheOwnOneStays) {
    // The first two plates sit exactly on the centres of these bars, (640, 360) and (180, 120), so
    // they can't pass without being moved.
    const std::vector<platform::UIRect> bars{{glm::vec2(560, 340), glm::vec2(720, 380)},
                                             {glm::vec2(100, 100), glm::vec2(260, 140)}};
    const std::vector<Plate> plates{At(640, 360, 0), At(180, 120, 1), At(640, 365, 2), At(180, 118, 3, true)};
    const auto places = NamePlateLayout::Arrange(plates, kLandscape, bars);
    for (const std::size_t i : {0u, 1u, 2u}) {
        for (const platform::UIRect& bar : bars) {
            EXPECT_FALSE(NamePlateLayout::Overlap(NamePlateLayout::RectOf(places[i].Centre, kSize), bar)) << i;
        }
    }
    // At this place the own plate covers 94 to 142 upwards, right across the second bar's 100 to
    // 140, and still must not give way.
    EXPECT_EQ(places[3].Centre, glm::vec2(180, 118));
}

TEST(NamePlateLayoutTest, WideScriptsMeasureWiderThanLatinOfTheSameLength) {
    // Both strings have four characters, so a width taken from the character count alone would
    // make them equal and fail.
    EXPECT_GT(NamePlateLayout::EstimateTextWidth("小明小明", 36.0f), NamePlateLayout::EstimateTextWidth("Mona", 36.0f));
    EXPECT_FLOAT_EQ(NamePlateLayout::EstimateTextWidth("", 36.0f), 0.0f);
    // Two names that differ only in length differ in width by the extra letters.
    EXPECT_GT(NamePlateLayout::EstimateTextWidth("Speedy Sam", 36.0f),
              NamePlateLayout::EstimateTextWidth("You", 36.0f));
}

}  // namespace
}  // namespace arena
