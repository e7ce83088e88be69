/*
 * Checks that the recipe rules and the code that loads recipes agree on bad input. Each sprite
 * case goes through RecipeRules::Sprite as parsed JSON and then through SpriteRecipes as a file on
 * disk, and a problem found by the first must appear in the error logged by the second. Font
 * recipes are checked the same way from one text that mixes good and bad entries, and the font
 * file in the source tree must pass without a problem.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/render/FontRecipes.h"
#include "platform/render/SpriteRecipes.h"
#include "platform/render/recipe/RecipeRules.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct SpriteCase {
    const char* Name;
    const char* Json;
    const char* Problem;  // "" when the recipe is fine
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpriteCase. Failures then print the case's name.
void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.Name;
}

class SpriteRuleTest : public ::testing::TestWithParam<SpriteCase> {};

// The renderer reads a recipe only once the rules found nothing: whatever the file holds, drawing never throws,
// and a recipe with a problem draws as the plain rectangle.
TEST_P(SpriteRuleTest, RulesAndRendererAgree) {
    const SpriteCase& c = GetParam();
    const std::vector<std::string> problems = RecipeRules::Sprite(nlohmann::json::parse(c.Json));
    if (std::string(c.Problem).empty()) {
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.Problem);
    }

    std::random_device device;
    // A random number in the name keeps test processes running at the same time out of each
    // other's folders.
    const fs::path root = fs::temp_directory_path() / ("arena_sprites_" + std::to_string(device()));
    fs::create_directories(root / "Sprites");
    // The unnamed stream closes at the end of this statement, so the file is complete before Look
    // reads it.
    std::ofstream(root / "Sprites/Bar.json") << c.Json;
    // Must exist before Look is called, to catch the error it logs.
    LogCapture log;
    SpriteRecipes recipes(root.string());
    SpriteLook look;
    ASSERT_NO_THROW(look = recipes.Look("Bar"));
    if (!std::string(c.Problem).empty()) {
        EXPECT_EQ(look.Shape, SpriteShape::Rect);
        EXPECT_EQ(look.Color, glm::vec4(1.0f));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Sprite recipe '" + (root / "Sprites/Bar.json").string() +
                                                      "' is unusable (" + c.Problem +
                                                      "); drawn as a plain rectangle."));
    }
    fs::remove_all(root);
}

// The last argument turns each Name into part of the test's name, so names must be unique and hold
// only letters and digits. Each bad case has exactly one problem, as the test expects.
INSTANTIATE_TEST_SUITE_P(
    RecipeRules, SpriteRuleTest,
    ::testing::Values(
        SpriteCase{"Shipped", R"({"size": [120, 16], "shape": "roundRect", "color": "#0072B2", "radius": 0.4})", ""},
        SpriteCase{"NoKeys", "{}", ""},
        SpriteCase{"ShapeNumber", R"({"shape": 5})",
                   "shape: expected one of rect, roundRect, circle, circleHole, triangle, diamond, star, hexagon"},
        SpriteCase{"ShapeUnknown", R"({"shape": "cloud"})",
                   "shape: expected one of rect, roundRect, circle, circleHole, triangle, diamond, star, hexagon"},
        SpriteCase{"ColorNumber", R"({"color": 255})",
                   "color: expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]"},
        SpriteCase{"ColorShortList", R"({"color": [1, "a", 0]})",
                   "color: expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]"},
        SpriteCase{"RadiusText", R"({"shape": "roundRect", "radius": "0.4"})", "radius: expected a number"}),
    [](const ::testing::TestParamInfo<SpriteCase>& info) { return std::string(info.param.Name); });

TEST(RecipeRules, FontRecipeOfWrongTypesIsSkippedWithAnErrorAndTheGoodOneKept) {
    const char* text = R"({
        "Broken": {"default": {"family": 5, "style": "Bold"}},
        "Listless": {"fallback": "DejaVu Sans"},
        "Good": {"default": {"family": "DejaVu Sans", "style": "Bold", "file": "/no/such.ttf"}, "fallback": []}
    })";
    const std::vector<std::string> problems = RecipeRules::Fonts(nlohmann::json::parse(text));
    // Only wrong types are reported: Good passes though its font file does not exist, and Listless
    // is not blamed for having no default face.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "Broken.default.family: expected a text");
    EXPECT_EQ(problems[1], "Listless.fallback: expected a list of family names");
    EXPECT_EQ(RecipeRules::Fonts(nlohmann::json::parse(R"({"A": 3})")),
              std::vector<std::string>{"A: expected an object of faces"});

    LogCapture log;
    FontRecipes recipes;
    bool loaded = false;
    ASSERT_NO_THROW(loaded = recipes.LoadFromText(text));
    // One broken recipe does not fail the whole load.
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Font recipe 'Broken' is unusable (default.family: expected a text); "
                             "its texts use the system fonts."));
    // Asking for the skipped recipe must still work, as its texts use the system fonts.
    EXPECT_NO_THROW(recipes.Resolve("Broken", "English"));
}

TEST(RecipeRules, ShippedFontRecipesPass) {
    // If the file can not be opened, parse throws on the empty input and the test fails rather
    // than passing.
    std::ifstream in(std::string(ARENA_SOURCE_DIR) + "/assets/Fonts/Fonts.json");
    EXPECT_TRUE(RecipeRules::Fonts(nlohmann::json::parse(in)).empty());
}

}  // namespace
}  // namespace platform
