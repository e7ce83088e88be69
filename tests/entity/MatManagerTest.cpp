/*
 * Checks how MatManager maps camps to colours and whether its palettes can be told apart. The
 * lookup tests fill or keep the three lists, call Awake and read the colours back through the
 * getters. The palette tests send pairs of colours through Perceived, which simulates a kind of
 * colour vision and converts to CIELAB, and demand a minimum distance between the results. The
 * fixture resets the singletons around each test, since a MatManager made in a test becomes the
 * shared instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "entity/MatManager.h"
#include "entity/SingletonRegistry.h"
#include "platform/base/Log.h"

namespace arena {
namespace {

using platform::LogLevel;

class MatManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::ResetAll(); }
    void TearDown() override { SingletonRegistry::ResetAll(); }
    platform::LogCapture m_Log;
};

TEST_F(MatManagerTest, EveryCampHasItsMaterialAndUnknownCampsHaveNone) {
    const MatManager& mats = MatManager::Instance();
    // These lookups run on the built-in colours, as no list is filled in here.
    for (CampType camp :
         {CampType::Camp1, CampType::Camp2, CampType::Camp3, CampType::Camp4, CampType::Camp5, CampType::Camp6}) {
        EXPECT_TRUE(mats.GetPlayerMat(camp).has_value()) << static_cast<int>(camp);
        EXPECT_TRUE(mats.GetFoodsMat(camp).has_value()) << static_cast<int>(camp);
        EXPECT_TRUE(mats.GetWoodMat(camp).has_value()) << static_cast<int>(camp);
    }
    // Neutral sites and their foods have a colour; no player is ever neutral.
    EXPECT_TRUE(mats.GetFoodsMat(CampType::Public).has_value());
    EXPECT_FALSE(mats.GetPlayerMat(CampType::Public).has_value());
    // Camps combine like flags, but a lookup wants one exact camp: a pair finds nothing, not the
    // colour of its first member.
    EXPECT_FALSE(mats.GetFoodsMat(CampType::Camp1 | CampType::Camp2).has_value());
    EXPECT_FALSE(mats.GetWoodMat(static_cast<CampType>(0)).has_value());
}

// Red, green and blue go to one list each, so a getter wired to the wrong list returns a visibly
// wrong colour. TowerMat is the list behind GetFoodsMat.
TEST_F(MatManagerTest, EachListFeedsItsOwnLookup) {
    MatManager mats;
    mats.PlayerMat = {{CampType::Camp1, glm::vec4(1, 0, 0, 1)}};
    mats.TowerMat = {{CampType::Camp1, glm::vec4(0, 1, 0, 1)}};
    mats.WoodsMat = {{CampType::Camp1, glm::vec4(0, 0, 1, 1)}};
    // The lists must be filled before this call, which builds the lookups from them.
    mats.Awake();
    EXPECT_EQ(mats.GetPlayerMat(CampType::Camp1), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mats.GetFoodsMat(CampType::Camp1), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(mats.GetWoodMat(CampType::Camp1), glm::vec4(0, 0, 1, 1));
    // A filled list replaces the built-in one as a whole; Camp2 is not topped up from the
    // defaults.
    EXPECT_FALSE(mats.GetPlayerMat(CampType::Camp2).has_value());
    // Awake made this local object the shared instance, which is why the fixture resets the
    // registry afterwards.
    EXPECT_EQ(&MatManager::Instance(), &mats);
}

TEST_F(MatManagerTest, ACampListedTwiceKeepsItsFirstMaterialAndTheRestStillLoads) {
    MatManager mats;
    // Camp2 stands after the duplicate on purpose: it is found only if loading goes on past the
    // repeated entry.
    mats.PlayerMat = {{CampType::Camp1, glm::vec4(1, 0, 0, 1)},
                      {CampType::Camp1, glm::vec4(0, 0, 0, 1)},
                      {CampType::Camp2, glm::vec4(0, 1, 0, 1)}};
    mats.Awake();
    EXPECT_EQ(mats.GetPlayerMat(CampType::Camp1), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mats.GetPlayerMat(CampType::Camp2), glm::vec4(0, 1, 0, 1));
    // TowerMat was left alone, so it still has its built-in colours, Camp6 included.
    EXPECT_TRUE(mats.GetFoodsMat(CampType::Camp6).has_value());
    // The message gives the camp's number, not its name: the repeated camp is Camp1, printed as 2.
    EXPECT_TRUE(
        m_Log.Contains(LogLevel::Warning, "Camp '2' has more than one material in 'PlayerMat'; the first is used."));
}

// Colour as a person with normal vision, protanopia, deuteranopia or tritanopia sees it: the full-severity
// simulation matrices of Machado, Oliveira and Fernandes (2009) on linear RGB, then CIELAB (D65).
std::array<double, 3> Perceived(const glm::vec4& color, int vision) {
    // Indexed by vision, 0 to 3, without a range check; rows are output channels and columns input
    // channels. Each row adds up to about 1, so greys and white come out unchanged.
    static const double kMatrices[4][3][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
    };
    // Undoes the sRGB curve, because the matrices hold for linear light: 0.5 becomes about 0.214.
    // Alpha plays no part.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double in[3] = {linear(color.r), linear(color.g), linear(color.b)};
    double rgb[3];
    for (int i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 3; ++j) {
            sum += kMatrices[vision][i][j] * in[j];
        }
        // The matrices have negative and larger-than-one entries, so a sum can leave the range:
        // pure green under protanopia gives a red of 1.052583, cut to 1.
        rgb[i] = std::clamp(sum, 0.0, 1.0);
    }
    // Dividing x and z by the D65 white point makes white come out as about 1, 1, 1; y needs no
    // divisor since its weights already add up to 1.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // A cube root with a straight line near black; both branches give about 0.207 where they meet,
    // so there is no step.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

TEST_F(MatManagerTest, CampColoursStayApartForRedGreenColourBlindPlayers) {
    // A CIELAB distance of 15 is well past "just noticeable" (about 2.3) even on small, shaded models.
    constexpr double kMinimumDistance = 15.0;
    // The order must match the matrices in Perceived. Tritanopia, index 3, is not demanded of this
    // palette.
    const char* visions[] = {"normal", "protanopia", "deuteranopia"};
    for (bool withPublic : {false, true}) {
        const std::vector<StructData> colors = MatManager::DefaultCampColors(withPublic);
        for (int vision = 0; vision < 3; ++vision) {
            for (std::size_t a = 0; a < colors.size(); ++a) {
                // Starting after a takes each pair once, as the distance is the same both ways.
                for (std::size_t b = a + 1; b < colors.size(); ++b) {
                    const auto pa = Perceived(colors[a].value, vision);
                    const auto pb = Perceived(colors[b].value, vision);
                    const double distance =
                        std::sqrt(std::pow(pa[0] - pb[0], 2) + std::pow(pa[1] - pb[1], 2) + std::pow(pa[2] - pb[2], 2));
                    EXPECT_GE(distance, kMinimumDistance)
                        << visions[vision] << ": camp " << static_cast<int>(colors[a].key) << " vs camp "
                        << static_cast<int>(colors[b].key);
                }
            }
        }
    }
}

// Straight-line distance in CIELAB after simulating the given vision; 0 means the two colours look
// the same.
double Distance(const glm::vec4& a, const glm::vec4& b, int vision) {
    const auto pa = Perceived(a, vision);
    const auto pb = Perceived(b, vision);
    return std::sqrt(std::pow(pa[0] - pb[0], 2) + std::pow(pa[1] - pb[1], 2) + std::pow(pa[2] - pb[2], 2));
}

TEST_F(MatManagerTest, ColourBlindPaletteStaysApartUnderEveryDeficiencyAndAgainstTheGrassAndNeutral) {
    // Wider than the shipped palette's margin: this one is chosen by players who need it.
    constexpr double kMinimumDistance = 25.0;
    const char* visions[] = {"normal", "protanopia", "deuteranopia", "tritanopia"};
    const glm::vec4 grass(0xA7 / 255.0f, 0xC9 / 255.0f, 0x57 / 255.0f, 1.0f);
    const std::vector<StructData> colors = MatManager::CampColors(PaletteKind::ColourBlind, true);
    // Six camps and neutral. Without this check a shorter list would pass by comparing fewer
    // pairs.
    ASSERT_EQ(colors.size(), 7u);
    for (int vision = 0; vision < 4; ++vision) {
        for (std::size_t a = 0; a < colors.size(); ++a) {
            if (colors[a].key == CampType::Public) {
                continue;  // neutral against the grass is the scene's look, not a camp's
            }
            EXPECT_GE(Distance(colors[a].value, grass, vision), kMinimumDistance)
                << visions[vision] << ": camp " << static_cast<int>(colors[a].key) << " vs the grass";
            // Runs over the whole list, not from a + 1: neutral is skipped as a, so each camp has
            // to meet it here wherever it stands in the list.
            for (std::size_t b = 0; b < colors.size(); ++b) {
                if (b != a) {
                    EXPECT_GE(Distance(colors[a].value, colors[b].value, vision), kMinimumDistance)
                        << visions[vision] << ": camp " << static_cast<int>(colors[a].key) << " vs camp "
                        << static_cast<int>(colors[b].key);
                }
            }
        }
    }
}

TEST_F(MatManagerTest, UsingAPaletteReplacesEveryListAndKeepsNeutral) {
    MatManager mats;
    mats.Awake();
    // Taken before the switch, to compare with the neutral colour afterwards.
    const auto neutral = mats.GetFoodsMat(CampType::Public);
    const std::vector<StructData> standard = MatManager::CampColors(PaletteKind::Standard, false);
    mats.UsePalette(PaletteKind::ColourBlind);
    EXPECT_EQ(mats.Palette(), PaletteKind::ColourBlind);
    for (const StructData& entry : MatManager::CampColors(PaletteKind::ColourBlind, true)) {
        EXPECT_EQ(mats.GetFoodsMat(entry.key), entry.value) << static_cast<int>(entry.key);
        EXPECT_EQ(mats.GetWoodMat(entry.key), entry.value) << static_cast<int>(entry.key);
        if (entry.key != CampType::Public) {
            EXPECT_EQ(mats.GetPlayerMat(entry.key), entry.value) << static_cast<int>(entry.key);
            // Looked up by camp, so the two palettes need not list the camps in the same order.
            const auto shipped =
                std::find_if(standard.begin(), standard.end(), [&](const StructData& s) { return s.key == entry.key; });
            // Must stop the test here, because the next line dereferences the iterator.
            ASSERT_NE(shipped, standard.end());
            EXPECT_NE(shipped->value, entry.value) << static_cast<int>(entry.key);
        }
    }
    EXPECT_EQ(mats.GetFoodsMat(CampType::Public), neutral);
    mats.UsePalette(PaletteKind::Standard);
    // Going back restores the shipped colours; this relies on Camp1 being the first entry of the
    // default list.
    EXPECT_EQ(mats.GetPlayerMat(CampType::Camp1), MatManager::DefaultCampColors(false)[0].value);
}

}  // namespace
}  // namespace arena
