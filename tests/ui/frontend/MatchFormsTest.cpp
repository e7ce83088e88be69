/*
 * Checks two screens around a match: the load form that lists the players, and the mask that hides
 * the change of level. The first test copies the name lines while the form is up and compares them
 * with the player entities once the match has started. The second follows the mask from shutdown
 * through loading until it is open again, so its waits must run in the order of the game states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/players/PlayerEntity.h"
#include "core/game/Game.h"
#include "data/DRNameColor.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/frontend/KivColorUtility.h"
#include "ui/frontend/LoadForm.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UIMaskComponent.h"

namespace arena::testing {
namespace {

// Holds copies of a line's text and colour, so they can still be compared after the load form has
// gone.
struct NameLine {
    std::string Text;
    glm::vec4 Color{0.0f};
};

// Hidden texts are skipped and the form's order is kept, which the check of the first line relies
// on.
std::vector<NameLine> ShownLines(LoadForm& form) {
    std::vector<NameLine> lines;
    for (platform::Text* text : form.LoadPlayerNames) {
        if (text->GetGameObject().ActiveSelf()) {
            lines.push_back({text->GetText(), text->Color});
        }
    }
    return lines;
}

// A camp without a table row gives an all-zero colour instead of a null access.
glm::vec4 CampColor(CampType camp) {
    const auto* row = GameEntry::DataTable->GetDataTable<DRNameColor>()->GetDataRow(LoadForm::NameColorRowId(camp));
    return row != nullptr ? KivColorUtility::ColorTryParseHtmlString(row->LoadNameColor()) : glm::vec4(0.0f);
}

// Level row 1 puts in three players, one per camp.
TEST(MatchFormsTest, TheLoadFormNamesEveryPlayerPutInInItsCampColour) {
    TestWorld world;
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(1);
    ASSERT_TRUE(world.Start(setup));
    ASSERT_TRUE(world.WaitForState(GameState::Loaded));
    world.Frame();
    // Battle is pressed only if the match still waits and no load form is open or on its way,
    // since otherwise the start is already running.
    if (world.State() == GameState::Loaded && !world.Game().UI().IsLoadingUIForm("LoadForm") &&
        !UIExtension::HasUIForm(world.Game().UI(), UIFormId::LoadForm)) {
        world.PressBattle();
    }
    LoadForm* form = nullptr;
    std::vector<NameLine> lines;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Form and lines are fetched anew at each poll, so a partly filled form is simply read
            // again.
            form = dynamic_cast<LoadForm*>(UIExtension::GetUIForm(world.Game().UI(), UIFormId::LoadForm));
            lines = form != nullptr ? ShownLines(*form) : std::vector<NameLine>{};
            return lines.size() == 3u;
        },
        "the load form shows three names"));
    ASSERT_TRUE(world.WaitForState(GameState::Start));

    const std::vector<PlayerEntity*> players = world.Shown<PlayerEntity>();
    ASSERT_EQ(players.size(), 3u);
    for (PlayerEntity* player : players) {
        const std::string& name = player->Data->Name();
        // Matches the name as the end of the line: in "1.Bob" it is compared from position 2. The
        // size test comes first because the unsigned subtraction would wrap for a shorter line.
        const auto line = std::find_if(lines.begin(), lines.end(), [&name](const NameLine& l) {
            return l.Text.size() > name.size() && l.Text.compare(l.Text.size() - name.size(), name.size(), name) == 0;
        });
        ASSERT_NE(line, lines.end()) << name << " has no name line";
        EXPECT_EQ(line->Text.substr(1, 1), ".") << line->Text;
        EXPECT_EQ(line->Color, CampColor(player->GetCampType())) << name;
    }
    EXPECT_EQ(lines[0].Text.substr(0, 2), "1.");
}

// The mask is an iris: shown at scale 0 it covers the screen, at full scale it is open.
TEST(MatchFormsTest, TheMaskCoversTheShutdownAndOpensOnceTheNextLevelHasLoaded) {
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(0));
    UIMaskComponent* mask = UIMaskComponent::Instance();
    ASSERT_NE(mask, nullptr);
    platform::GameObject& iris = mask->MaskTransform()->GetGameObject();
    EXPECT_FALSE(iris.ActiveSelf());

    Game::Instance().ShutdownGame();
    EXPECT_TRUE(iris.ActiveSelf());
    ASSERT_TRUE(world.WaitForState(GameState::Loading, 5.0));
    EXPECT_TRUE(iris.ActiveSelf());
    EXPECT_FLOAT_EQ(mask->MaskScale(), 0.0f) << "the screen stays covered while the next level loads";
    ASSERT_TRUE(world.WaitForState(GameState::Loaded, 10.0));
    // Taken on reaching Loaded, so the last check proves that the mask waited at least OpenDelay
    // before it was fully open.
    const double loaded = world.Time();
    EXPECT_TRUE(world.RunUntil([&] { return mask->MaskScale() >= UIMaskComponent::FullScale; },
                               "the mask opens on the loaded level", 5.0));
    EXPECT_GE(world.Time() - loaded, UIMaskComponent::OpenDelay);
}

}  // namespace
}  // namespace arena::testing
