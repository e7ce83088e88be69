/*
 * Checks that changing the camp palette reaches everything on screen that carries a camp's colour:
 * site discs, player models, bar sprites and name labels, first in a running match and then in a
 * result form. The helpers gather the shown objects and the expected colours, and one function
 * compares them for a given palette, so the same check serves before the switch, right after it,
 * two seconds later and after switching back. The palette is global, and both match tests count on
 * starting under the standard one, since CampPalette::Use returns false for a palette already in
 * use. The last test covers the shapes alone and needs no world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/players/NameHelper.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerRenderEntity.h"
#include "core/CampNameMark.h"
#include "core/CampPalette.h"
#include "core/CampPaletteChangedEvent.h"
#include "core/game/Game.h"
#include "entity/MatManager.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "support/TestWorld.h"

namespace arena::testing {
namespace {

// Level row 1: the local player and two rivals, each with a site of its own camp.
constexpr int kThreeCampLevel = 1;

// A camp without an entry is reported with ADD_FAILURE, because ASSERT cannot be used in a
// function that returns a value. The -1 returned then lies outside the colour range, so the
// caller's comparison fails as well.
glm::vec3 ModelColor(PaletteKind kind, CampType camp) {
    for (const StructData& entry : MatManager::CampColors(kind, true)) {
        if (entry.key == camp) {
            return glm::vec3(entry.value);
        }
    }
    ADD_FAILURE() << "no colour for camp " << static_cast<int>(camp);
    return glm::vec3(-1.0f);
}

// Each channel may be off by less than one step of an 8-bit colour, about 0.0039: 0.500 matches
// 0.503 but not 0.504. Alpha is dropped and plays no part.
bool Near(const glm::vec4& color, const glm::vec3& expected) {
    return glm::all(glm::lessThan(glm::abs(glm::vec3(color) - expected), glm::vec3(1.0f / 255.0f)));
}

// Searches every loaded scene, inactive objects included. Neutral sites are skipped because they
// belong to no player, and sites without a disc because the caller reads the disc's material
// without checking.
std::vector<DinoBuildComponent*> CampSites() {
    std::vector<DinoBuildComponent*> sites;
    for (platform::Scene* scene : GameEntry::Scene->GetLoadedScenes()) {
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            for (DinoBuildComponent* site : root->GetComponentsInChildren<DinoBuildComponent>(true)) {
                if (site->GetCampType() != CampType::Public && site->CircleMeshRenderer != nullptr) {
                    sites.push_back(site);
                }
            }
        }
    }
    return sites;
}

// Finds the names by the mark on their object and not by their text, since the text itself changes
// with the palette. Inactive labels are left out. The order follows the UI tree, so two calls can
// be compared as lists.
std::vector<platform::Text*> NameLabels(TestWorld& world) {
    std::vector<platform::Text*> labels;
    for (platform::Text* text : world.Game().UI().Root().GetComponentsInChildren<platform::Text>(false)) {
        if (text->GetGameObject().GetComponent<CampNameMark>() != nullptr) {
            labels.push_back(text);
        }
    }
    return labels;
}

// A text shorter than the prefix simply compares unequal. An empty prefix would match everything,
// so the name check first makes sure the glyph is not empty.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// What a player sees of each camp on one palette: the site discs, the player models and the names.
void ExpectShown(TestWorld& world, PaletteKind kind) {
    const std::vector<DinoBuildComponent*> sites = CampSites();
    // Without a minimum, an empty list would skip the loop and pass. A failed ASSERT leaves only
    // this function, and the calling test goes on.
    ASSERT_GE(sites.size(), 3u);
    for (DinoBuildComponent* site : sites) {
        EXPECT_TRUE(Near(site->CircleMeshRenderer->Materials[0], ModelColor(kind, site->GetCampType())))
            << "site of camp " << static_cast<int>(site->GetCampType());
    }
    const std::vector<PlayerRenderEntity*> models = world.Shown<PlayerRenderEntity>();
    ASSERT_EQ(models.size(), 3u);
    for (PlayerRenderEntity* model : models) {
        ASSERT_NE(model->Owner(), nullptr);
        auto* mesh = model->GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(Near(mesh->Materials[0], ModelColor(kind, model->Owner()->GetCampType())))
            << "player of camp " << static_cast<int>(model->Owner()->GetCampType());
    }
    // The tower and level bars drawn in the camp's colour.
    int campSprites = 0;
    for (platform::Image* image : world.Game().UI().Root().GetComponentsInChildren<platform::Image>(false)) {
        const std::string& sprite = image->SpriteName();
        for (const char* stem : {"Tower/T", "Tower/progress", "HUD/LevelPro"}) {
            const std::size_t at = sprite.find(stem);
            // Accepts a stem followed by exactly one more character, wherever the stem starts.
            // "Tower/T1" has 0 + 7 + 1 = 8 characters and "ColourBlind/Tower/T1" has 12 + 7 + 1 =
            // 20, while a longer ending such as "Tower/T12" is skipped.
            if (at == std::string::npos || sprite.size() != at + std::string_view(stem).size() + 1) {
                continue;
            }
            ++campSprites;
            // Whatever stands before the stem is the palette's folder, which must be empty under
            // the standard palette.
            EXPECT_EQ(sprite.substr(0, at), kind == PaletteKind::ColourBlind ? "ColourBlind/" : "") << sprite;
        }
    }
    EXPECT_GE(campSprites, 3);
    // Each player's name over its head and in the rank bar.
    const std::vector<platform::Text*> names = NameLabels(world);
    // Two labels for each of the three players make six.
    ASSERT_GE(names.size(), 6u);
    for (platform::Text* name : names) {
        const CampType camp = name->GetGameObject().GetComponent<CampNameMark>()->Camp;
        const std::string_view shape = CampPalette::ShapeGlyph(camp);
        ASSERT_FALSE(shape.empty());
        if (kind == PaletteKind::ColourBlind) {
            EXPECT_TRUE(Near(name->Color, ModelColor(kind, camp))) << name->GetText();
            EXPECT_TRUE(StartsWith(name->GetText(), std::string(shape) + " ")) << name->GetText();
            // Sizes are in bytes, and the glyph takes several in UTF-8. Anything beyond the glyph
            // and its space has to be the name.
            EXPECT_GT(name->GetText().size(), shape.size() + 1) << "the name itself stays";
        } else {
            // Under the standard palette the names take their colours from NameHelper and not from
            // the model colours, so the two palettes need different expected values.
            EXPECT_TRUE(Near(name->Color, glm::vec3(NameHelper::GetNameColor(camp)))) << name->GetText();
            EXPECT_FALSE(StartsWith(name->GetText(), shape)) << name->GetText();
        }
    }
}

TEST(CampPaletteMatchTest, SwitchingPaletteRepaintsTheShownSitesPlayersAndNamesAndBackAgain) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(kThreeCampLevel));
    world.Run(1.0);
    ExpectShown(world, PaletteKind::Standard);
    // The plain names, kept so that the end of the test can show that switching there and back
    // leaves no trace.
    const std::vector<std::string> before = [&] {
        std::vector<std::string> texts;
        for (platform::Text* name : NameLabels(world)) {
            texts.push_back(name->GetText());
        }
        return texts;
    }();

    // Collects each change as a pair of old and new palette. Checking it after two calls to Use
    // shows that the refused second call raised no event.
    std::vector<std::pair<PaletteKind, PaletteKind>> raised;
    GameEntry::Event->Subscribe<CampPaletteChangedEvent>(
        [&raised](const void*, CampPaletteChangedEvent& e) { raised.emplace_back(e.Previous, e.Current); });
    ASSERT_TRUE(CampPalette::Use(PaletteKind::ColourBlind));
    EXPECT_FALSE(CampPalette::Use(PaletteKind::ColourBlind)) << "already in use: nothing to repaint";
    const std::vector<std::pair<PaletteKind, PaletteKind>> once{{PaletteKind::Standard, PaletteKind::ColourBlind}};
    EXPECT_EQ(raised, once);
    // No frame has run since the switch, so the repainting must have happened inside Use.
    ExpectShown(world, PaletteKind::ColourBlind);

    // The match goes on in the new colours: a frame later nothing has painted the old ones back.
    world.Run(2.0);
    ExpectShown(world, PaletteKind::ColourBlind);

    ASSERT_TRUE(CampPalette::Use(PaletteKind::Standard));
    ExpectShown(world, PaletteKind::Standard);
    std::vector<std::string> after;
    for (platform::Text* name : NameLabels(world)) {
        after.push_back(name->GetText());
    }
    EXPECT_EQ(after, before) << "the shape comes off again and leaves the name as it was";
}

// The palette is changed before the form exists, so the form has to pick up the colours, shapes
// and sprites while it opens and cannot rely on the change event.
TEST(CampPaletteMatchTest, AResultFormOpenedUnderTheColourBlindPaletteShowsItsColoursAndShapes) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(kThreeCampLevel));
    world.Run(1.0);
    ASSERT_TRUE(CampPalette::Use(PaletteKind::ColourBlind));
    Game::Instance().FinishGame(GameFinish::Tied);
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("TiedForm") != nullptr; }, "the tie's form", 10.0));
    world.Run(0.5);
    platform::GameObject& form = *world.FindUI("TiedForm");
    int rows = 0;
    for (platform::Text* text : form.GetComponentsInChildren<platform::Text>(false)) {
        // Texts without a mark, such as titles or buttons, are not player names and keep their own
        // look.
        const CampNameMark* mark = text->GetGameObject().GetComponent<CampNameMark>();
        if (mark == nullptr) {
            continue;
        }
        ++rows;
        EXPECT_TRUE(StartsWith(text->GetText(), std::string(CampPalette::ShapeGlyph(mark->Camp)) + " "))
            << text->GetText();
        EXPECT_TRUE(Near(text->Color, ModelColor(PaletteKind::ColourBlind, mark->Camp))) << text->GetText();
    }
    EXPECT_EQ(rows, 3) << "one row per player";
    int icons = 0;
    for (platform::Image* image : form.GetComponentsInChildren<platform::Image>(false)) {
        if (image->GetGameObject().Name() == "TowerIcon") {
            ++icons;
            // The layout names the same sprite in all three rows, so only the palette's folder is
            // added in front.
            EXPECT_EQ(image->SpriteName(), "ColourBlind/Tower/T1") << "the layout's sprite in the palette's look";
        }
    }
    EXPECT_EQ(icons, 3);
}

// Each shape and glyph is compared with those collected before it is added itself, so a duplicate
// is reported at the later of the two camps.
TEST(CampPaletteMatchTest, EveryCampHasItsOwnShapeAndNeutralHasNone) {
    const CampType camps[] = {CampType::Camp1, CampType::Camp2, CampType::Camp3,
                              CampType::Camp4, CampType::Camp5, CampType::Camp6};
    std::vector<CampShape> shapes;
    std::vector<std::string_view> glyphs;
    for (CampType camp : camps) {
        const CampShape shape = CampPalette::Shape(camp);
        EXPECT_NE(shape, CampShape::None);
        EXPECT_EQ(std::count(shapes.begin(), shapes.end(), shape), 0) << static_cast<int>(camp);
        EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), CampPalette::ShapeGlyph(camp)), 0);
        shapes.push_back(shape);
        glyphs.push_back(CampPalette::ShapeGlyph(camp));
    }
    EXPECT_EQ(CampPalette::Shape(CampType::Public), CampShape::None);
    EXPECT_TRUE(CampPalette::ShapeGlyph(CampType::Public).empty());
    // Only a shape the palette put there comes off.
    struct Case {
        std::string Text;
        std::string Expected;
    };
    // The mark is a glyph plus one space, and both must be there to be removed: without the space
    // the text stays whole. A mark with no name after it leaves an empty string, and an empty text
    // stays empty.
    const Case cases[] = {
        {std::string(CampPalette::ShapeGlyph(CampType::Camp3)) + " Kiki", "Kiki"},
        {"Kiki", "Kiki"},
        {std::string(CampPalette::ShapeGlyph(CampType::Camp3)) + "Kiki", "\u25B2Kiki"},
        {"", ""},
        {"\u25CF ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampPalette::Unmarked(c.Text), c.Expected) << c.Text;
    }
}

}  // namespace
}  // namespace arena::testing
