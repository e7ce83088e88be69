/*
 * Drives the small shared frontend pieces through a scripted world: buttons, radio tabs, the
 * canvas scaler, colour parsing, the round mask, the load form, the settings panel and the
 * attention pop-up. Input goes in through the pointer router or direct calls, time moves by Run
 * and Frame, and the results are read back from components, recorded callbacks and the sound
 * request list. The fixture gives each test a fresh world, but some state is static and lies
 * outside it, such as the load form's player hook and the mask's instance. Tests that touch the
 * hook therefore have to put it back themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendWorld.h"
#include "core/LoadPlayerEvent.h"
#include "entity/AttentionEntityData.h"
#include "platform/base/Log.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/AttentionEntity.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/KivCanvasScaler.h"
#include "ui/frontend/KivColorUtility.h"
#include "ui/frontend/KivRadioButtonGroup.h"
#include "ui/frontend/KivRadioButtonItem.h"
#include "ui/frontend/LoadForm.h"
#include "ui/frontend/SettingUI.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UIMaskComponent.h"

using namespace arena;
using frontendtest::CenterOf;
using frontendtest::Child;

namespace {

class SharedPiecesTest : public ::testing::Test {
protected:
    // A box with an image (so it takes touches) at an absolute place of the screen.
    platform::GameObject& Box(const std::string& name, glm::vec2 min, glm::vec2 size) {
        platform::GameObject& object = world.ui->Root().CreateChild(name);
        auto& rect = object.AddComponent<platform::RectTransform>();
        // With anchors and pivot all at zero, the anchored position is the box's own minimum
        // corner. Position {100, 100} with size {200, 200} therefore covers 100 to 300 on both
        // axes, which the pointer coordinates in the tests rely on.
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = glm::vec2(0.0f);
        rect.AnchoredPosition = min;
        rect.SizeDelta = size;
        object.AddComponent<platform::Image>();
        return object;
    }

    frontendtest::FrontendWorld world;
};

// Fixes the order of the three callbacks: the click is reported before the up, and the up arrives
// wherever the finger is lifted. Each callback slot holds one listener, so adding another replaces
// it.
TEST_F(SharedPiecesTest, CommonButtonClicksOnlyWhenReleasedOnItself) {
    auto& button = Box("Btn", {100, 100}, {200, 200}).AddComponent<CommonButton>();
    std::vector<std::string> log;
    button.AddClickListen([&] { log.push_back("first listener"); });
    button.AddClickListen([&] { log.push_back("click"); });  // replaces the first
    button.AddOnPointerDownListen([&] { log.push_back("down"); });
    button.AddOnPointerUpListen([&] { log.push_back("up"); });
    platform::PointerRouter& router = world.ui->Router();

    // The press starts inside the box and ends at 900, well outside 100 to 300. The button still
    // gets its up, which clears BtnDown, but no click.
    router.PointerDown(0, {150, 150});
    router.PointerMove(0, {900, 900});
    router.PointerUp(0, {900, 900});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(button.BtnDown);

    log.clear();
    // A finger may slide during the press: {160, 170} is still inside the box, so this release
    // counts as a click.
    router.PointerDown(0, {150, 150});
    router.PointerMove(0, {160, 170});
    router.PointerUp(0, {160, 170});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up"}));

    log.clear();
    router.PointerDown(1, {150, 150});  // a second finger does not count
    router.PointerUp(1, {150, 150});
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(button.GetCanvasGroup()->Alpha, 1.0f);  // the look never changes
}

// Runs one group through a list of steps that build on each other, so their order matters: each
// step starts from the selection and the flags the previous one left.
TEST_F(SharedPiecesTest, RadioGroupSelectionRulesAndRepeatToggling) {
    auto& group = world.ui->Root().CreateChild("Tabs").AddComponent<KivRadioButtonGroup>();
    std::vector<KivRadioButtonItem*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(
            &Box("Tab" + std::to_string(i), {i * 200.0f, 0.0f}, {180, 100}).AddComponent<KivRadioButtonItem>());
        // The index is the order of adding, so the third item gets 2. The tabs are 180 wide at
        // steps of 200, so they do not overlap and a tap at a centre meets just one.
        group.AddItem(*items.back());
    }
    std::vector<int> changes;
    // The history is never cleared between steps. A step that must not report a change expects the
    // same list as the step before it.
    group.OnSelectedItemChanged.Add([&](int index) { changes.push_back(index); });
    EXPECT_EQ(group.SelectedIndex, -1);
    EXPECT_EQ(items[2]->index, 2);

    struct Step {
        const char* What;
        std::function<void()> Do;
        std::vector<int> Changes;  // after the step
        int Selected;
    };
    bool allow = true;
    // The veto reads allow by reference at the time of the call, so a step can switch it off and
    // must switch it on again, or the later selections would be refused too.
    group.BeforeItemSelected = [&](int) { return allow; };
    const std::vector<Step> steps = {
        {"select 1",
         [&] {
             // The data is wrapped in a std::string on purpose: a bare literal would be stored as
             // a const char* and the any_cast to std::string would throw.
             group.SelectIndex(1, std::string("data"));
             EXPECT_EQ(std::any_cast<std::string>(items[1]->DataOnSelected), "data");
         },
         {1},
         1},
        {"select 1 again", [&] { group.SelectIndex(1); }, {1}, 1},
        {"out of range", [&] { group.SelectIndex(3); }, {1}, 1},
        {"negative", [&] { group.SelectIndex(-1); }, {1}, 1},
        {"vetoed",
         [&] {
             allow = false;
             group.SelectIndex(0);
             allow = true;
         },
         {1},
         1},
        {"locked",
         [&] {
             group.Lock = true;
             group.SelectIndex(0);
             group.Lock = false;
         },
         {1},
         1},
        {"repeat allowed",
         [&] {
             // This flag stays on for the steps after it. Selecting 1 while 1 is selected now adds
             // a second 1 to the history, where the same call earlier added nothing.
             group.CanRepeatToggle = true;
             group.SelectIndex(1);
         },
         {1, 1},
         1},
        {"tap tab 2",
         [&] {
             // The tap goes in through the router instead of SelectIndex, which proves that an
             // item passes its own click on to the group.
             const glm::vec2 at = CenterOf(items[2]->GetGameObject());
             world.ui->Router().PointerDown(0, at);
             world.ui->Router().PointerUp(0, at);
         },
         {1, 1, 2},
         2},
    };
    for (const Step& step : steps) {
        step.Do();
        EXPECT_EQ(changes, step.Changes) << step.What;
        EXPECT_EQ(group.SelectedIndex, step.Selected) << step.What;
    }
    EXPECT_EQ(items[2]->State, KivRadioButtonItem::Selected);
    EXPECT_EQ(items[1]->State, KivRadioButtonItem::UnSelected);
    EXPECT_EQ(items[0]->State, KivRadioButtonItem::UnSelected);
    EXPECT_FALSE(items[2]->DataOnSelected.has_value());  // a tap carries no data
}

// The expected values follow from a design size of 1080 x 1920. For 540 x 1170 the width ratio is
// 540 / 1080 = 0.5 and the height ratio 1170 / 1920 = 0.609; the smaller one wins, so the match is
// 0 (width) and the scale 0.5.
TEST_F(SharedPiecesTest, KivCanvasScalerMatchesTheRelativelyShorterSide) {
    auto& scaler = world.ui->SetRootScaler<KivCanvasScaler>();
    struct Case {
        glm::vec2 Screen;
        float Match;
        float Scale;
    };
    const Case cases[] = {
        {{1080, 2400}, 0.0f, 1.0f},  // tall phone: match the width
        {{1440, 1920}, 1.0f, 1.0f},  // wide tablet: match the height
        {{540, 1170}, 0.0f, 0.5f},   // 0.5 < 0.609
        {{1080, 1920}, 1.0f, 1.0f},  // equal ratios match the height
    };
    for (const Case& c : cases) {
        // No frame runs between the new size and the checks, so the scaler has to react to the
        // size change itself.
        world.ui->SetScreenSize(c.Screen);
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight, c.Match);
        EXPECT_NEAR(world.ui->Root().GetComponent<platform::Canvas>()->ScaleFactor, c.Scale, 1e-5f);
    }
}

// Six digits get full alpha, eight carry their own (0x80 / 255 is about 0.5), and three are
// doubled, so 0f0 reads as 00ff00. Bad text gives zero in all four parts, alpha included, which
// tells it apart from a parsed black.
TEST(KivColorUtilityTest, ParsesTableColoursAndGivesZeroOnBadText) {
    struct Case {
        const char* Text;
        glm::vec4 Expected;
    };
    const Case cases[] = {
        {"3AA0FF", {0x3a / 255.0f, 0xa0 / 255.0f, 1.0f, 1.0f}},
        {"ff000080", {1.0f, 0.0f, 0.0f, 0x80 / 255.0f}},
        {"0f0", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"", {0, 0, 0, 0}},
        {"red", {0, 0, 0, 0}},
        {"12345", {0, 0, 0, 0}},
        {"GG0000", {0, 0, 0, 0}},
        {"#3AA0FF", {0, 0, 0, 0}},  // the "#" is added by the parser
    };
    for (const Case& c : cases) {
        const glm::vec4 color = KivColorUtility::ColorTryParseHtmlString(c.Text);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(color[i], c.Expected[i], 1e-6f) << c.Text;
        }
    }
}

// Follows the mask through a whole cycle. Scale 0 covers the screen and scale 10 is fully open;
// closing takes more than 0.5 s and at most 1.1 s here, and an opening that waits for a scene must
// stay at 0 until the load is reported.
TEST_F(SharedPiecesTest, MaskOpeningWaitsForTheNextSceneLoad) {
    UIMaskComponent* mask = UIMaskComponent::Create(*world.ui);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(UIMaskComponent::Instance(), mask);
    mask->Init();
    platform::GameObject& maskObject = mask->MaskTransform()->GetGameObject();
    EXPECT_FALSE(maskObject.ActiveSelf());

    int closed = 0;
    mask->MaskFadeIn([&] { ++closed; });
    EXPECT_TRUE(maskObject.ActiveSelf());
    world.Run(0.5f);
    EXPECT_GT(mask->MaskScale(), 0.0f);
    EXPECT_LT(mask->MaskScale(), 10.0f);
    world.Run(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(mask->MaskScale(), 0.0f);
    // Once closed, the mask object is switched off although its scale stays 0; the next
    // MaskFadeOut switches it on again before anything moves.
    EXPECT_FALSE(maskObject.ActiveSelf());

    int opened = 0;
    mask->MaskFadeOut([&] { ++opened; }, true);
    EXPECT_TRUE(maskObject.ActiveSelf());
    EXPECT_TRUE(mask->HasPendingOpen());
    world.Run(3.0f);  // no scene load: the screen stays covered
    EXPECT_EQ(opened, 0);
    EXPECT_FLOAT_EQ(mask->MaskScale(), 0.0f);

    ASSERT_TRUE(world.scenes.LoadScene("Level_Arena2A"));
    // The load is not expected to be noticed at once: up to five frames may pass. The loop ends as
    // soon as the wait is over, so that the delay below is measured from close to that moment.
    for (int i = 0; i < 5 && mask->HasPendingOpen(); ++i) {
        world.Frame();
    }
    EXPECT_FALSE(mask->HasPendingOpen());
    world.Run(0.45f);
    EXPECT_FLOAT_EQ(mask->MaskScale(), 0.0f);  // the 0.5 s delay
    // With the 0.45 s above this makes 1.65 s since the load was noticed: the 0.5 s delay and then
    // 1.15 s for the opening itself.
    world.Run(1.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(mask->MaskScale(), 10.0f);
    EXPECT_EQ(mask->MaskTransform()->SizeDelta, glm::vec2(1500.0f));

    // Without waiting, the opening starts at once.
    mask->MaskFadeOut([&] { ++opened; }, false);
    EXPECT_FALSE(mask->HasPendingOpen());
    world.Run(1.6f);
    EXPECT_EQ(opened, 2);
}

TEST_F(SharedPiecesTest, MaskWaitingForASceneLoadThatNeverComesOpensAfterItsLimit) {
    // The load may have finished before the wait began (or never start): the screen must not stay covered.
    const std::string warning =
        "UI mask: no scene finished loading within 10 s of the wait for one; the mask opens anyway.";
    struct Case {
        const char* Name;
        bool SceneLoads;
    };
    for (const Case& c : {Case{"no load comes", false}, Case{"a load comes in time", true}}) {
        SCOPED_TRACE(c.Name);
        // Created inside the loop, so each case sees its own messages and the warning of the first
        // cannot be taken for one of the second.
        platform::LogCapture log;
        UIMaskComponent* mask = UIMaskComponent::Instance();
        // The world outlives both cases, so the second one finds the mask of the first through
        // Instance and goes on with it; Create and Init run just when there is none.
        if (mask == nullptr) {
            mask = UIMaskComponent::Create(*world.ui);
            ASSERT_NE(mask, nullptr);
            mask->Init();
        }
        int opened = 0;
        mask->MaskFadeOut([&] { ++opened; }, true);
        // One second short of the limit, the wait must still hold and the screen must still be
        // covered.
        world.Run(UIMaskComponent::SceneLoadWaitLimit - 1.0f);
        EXPECT_TRUE(mask->HasPendingOpen());
        EXPECT_FLOAT_EQ(mask->MaskScale(), 0.0f);
        if (c.SceneLoads) {
            ASSERT_TRUE(world.scenes.LoadScene(std::string("Level_Mask") + (opened == 0 ? "A" : "B")));
        }
        // Past the limit, the delay and the opening itself.
        world.Run(2.0f + UIMaskComponent::OpenDelay + mask->Duration);
        EXPECT_FALSE(mask->HasPendingOpen());
        EXPECT_EQ(opened, 1);
        EXPECT_FLOAT_EQ(mask->MaskScale(), UIMaskComponent::FullScale);
        // The warning belongs to the timeout alone: a load at 9 s, still within the 10 s, must
        // leave the log without it.
        EXPECT_EQ(log.Contains(platform::LogLevel::Warning, warning), !c.SceneLoads);
        // A late load finds nothing waiting and opens nothing again.
        ASSERT_TRUE(world.scenes.LoadScene(std::string("Level_Late") + (c.SceneLoads ? "B" : "A")));
        world.Run(2.0f);
        EXPECT_EQ(opened, 1);
    }
}

TEST_F(SharedPiecesTest, LoadFormShowsNamesInCampColoursWhileOpen) {
    LoadForm::SpawnedPlayers = [] { return std::vector<LoadForm::SpawnedPlayer>{{0, "You", CampType::Camp1}}; };
    ASSERT_TRUE(UIExtension::OpenUIForm(*world.ui, UIFormId::LoadForm).has_value());
    world.Frame();
    auto* form = dynamic_cast<LoadForm*>(UIExtension::GetUIForm(*world.ui, UIFormId::LoadForm));
    // The hook is static and would outlive this world, so it is cleared as soon as the form has
    // read it and before the assertions below can end the test.
    LoadForm::SpawnedPlayers = nullptr;
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->LoadPlayerNames.size(), 6u);
    // Gives a dash for a line whose object is inactive, so one comparison checks both which lines
    // are visible and what they say.
    auto shown = [&] {
        std::vector<std::string> texts;
        for (platform::Text* text : form->LoadPlayerNames) {
            texts.push_back(text->GetGameObject().ActiveSelf() ? text->GetText() : "-");
        }
        return texts;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"1.You", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(form->LoadPlayerNames[0]->Color,
              KivColorUtility::ColorTryParseHtmlString(
                  world.tables.GetDataTable<DRNameColor>()->GetDataRow(1001)->LoadNameColor()));

    // Index 2 is the third line, hence "3.Rex". Its colour comes from row 1003, as Camp3 maps to
    // 1003 and Camp1 to 1001; Public shares row 1001 with Camp1.
    world.events.Fire(nullptr, LoadPlayerEvent::Create(2, "Rex", CampType::Camp3));
    world.events.Fire(nullptr, LoadPlayerEvent::Create(9, "Nobody", CampType::Camp2));  // no such line: ignored
    world.Frame();
    EXPECT_EQ(shown(), (std::vector<std::string>{"1.You", "-", "3.Rex", "-", "-", "-"}));
    const auto* row = world.tables.GetDataTable<DRNameColor>()->GetDataRow(1003);
    EXPECT_EQ(form->LoadPlayerNames[2]->Color, KivColorUtility::ColorTryParseHtmlString(row->LoadNameColor()));
    EXPECT_EQ(LoadForm::NameColorRowId(CampType::Public), 1001);

    form->Close(true);
    world.events.Fire(nullptr, LoadPlayerEvent::Create(1, "Late", CampType::Camp2));
    world.Frame();
    EXPECT_EQ(form->LoadPlayerNames[1]->GetText(), "");
}

// Builds the panel straight from its layout, outside any form, and works it by taps alone. The
// first values of both switches are read, not assumed, so the test holds whichever way they start.
TEST_F(SharedPiecesTest, SettingPanelTogglesAndFlipsTheUserSwitches) {
    platform::GameObject* panel = world.ui->Layouts().Build("SettingPanel", world.ui->Root().GetTransform());
    ASSERT_NE(panel, nullptr);
    auto* setting = panel->GetComponent<SettingUI>();
    platform::GameObject& bg = Child(*panel, "Bg");
    EXPECT_FALSE(setting->IsOpen());
    EXPECT_FALSE(bg.ActiveSelf());
    EXPECT_FALSE(Child(*panel, "GDPR").ActiveSelf());  // not in the EEA without the native bridge

    // Presses and releases at the centre of the named child, then runs a frame so that the effects
    // can be read right after the call.
    auto tap = [&](const char* name) {
        const glm::vec2 at = CenterOf(Child(*panel, name));
        world.ui->Router().PointerDown(0, at);
        world.ui->Router().PointerUp(0, at);
        world.Frame();
    };
    const std::size_t soundsBefore = world.sound.Requests().size();
    tap("SettingBtn");
    EXPECT_TRUE(setting->IsOpen());
    EXPECT_TRUE(bg.ActiveSelf());
    const bool soundOn = world.user->GetSoundSetting();
    tap("Sound");
    EXPECT_EQ(world.user->GetSoundSetting(), !soundOn);
    const auto* icon = Child(Child(*panel, "Sound"), "Icon").GetComponent<platform::Image>();
    // The icon ending in 1 stands for on and the one ending in 2 for off. The value read before
    // the tap is the opposite of the present one, so a switch that was on now shows 2.
    EXPECT_EQ(icon->SpriteName(), soundOn ? "Normal/Setting/Sound2" : "Normal/Setting/Sound1");
    const bool vibrateOn = world.user->GetVibrateSetting();
    tap("Vibrate");
    EXPECT_EQ(world.user->GetVibrateSetting(), !vibrateOn);
    const auto* vibrateIcon = Child(Child(*panel, "Vibrate"), "Icon").GetComponent<platform::Image>();
    EXPECT_EQ(vibrateIcon->SpriteName(), vibrateOn ? "Normal/Setting/Virbrate2" : "Normal/Setting/Virbrate1");
    tap("SettingBtn");
    EXPECT_FALSE(bg.ActiveSelf());
    // Four taps were made (open, sound, vibrate, close) and each asks for one click sound,
    // including those made after the sound switch was flipped.
    ASSERT_EQ(world.sound.Requests().size(), soundsBefore + 4);
    EXPECT_EQ(world.sound.Requests().back().AssetName, "UI_Click");
    EXPECT_EQ(world.sound.Requests().back().GroupName, "UISound");
}

// Checks the pop-up at points between its phases: grown and raised by 0.35 s, still resting at
// 1.75 s, one unit higher and shrunk again by 2.25 s. The runs add up, so changing one moves the
// later checks.
TEST_F(SharedPiecesTest, AttentionPopsUpStaysRisesAndShrinks) {
    platform::GameObject& parent = world.ui->Root().CreateChild("HomeForm");
    platform::GameObject& object = world.ui->Root().CreateChild("Attention");
    object.CreateChild("Title").AddComponent<platform::TextMesh>();
    object.CreateChild("Content").AddComponent<platform::TextMesh>();
    auto& attention = object.AddComponent<AttentionEntity>();
    auto data = std::make_shared<AttentionEntityData>(1002);
    data->Content = "Opens after level 3";
    // OnShow moves the object under this parent, so the local positions checked below are relative
    // to the parent and not to the root where the object was created.
    data->Parent = &parent.GetTransform();
    attention.OnInit({});
    attention.OnShow(std::shared_ptr<EntityData>(data));
    platform::Transform& transform = object.GetTransform();
    EXPECT_EQ(transform.Parent(), &parent.GetTransform());
    EXPECT_EQ(Child(object, "Title").GetComponent<platform::TextMesh>()->Text, "Attention!");
    EXPECT_EQ(Child(object, "Content").GetComponent<platform::TextMesh>()->Text, "Opens after level 3");
    EXPECT_EQ(transform.LocalScale(), glm::vec3(0.1f));
    world.Run(0.35f);
    EXPECT_NEAR(transform.LocalPosition().y, 200.0f, 1e-3f);
    EXPECT_NEAR(transform.LocalScale().x, 1.0f, 1e-4f);
    world.Run(1.4f);  // 1.75 s: still staying
    EXPECT_NEAR(transform.LocalPosition().y, 200.0f, 1e-3f);
    world.Run(0.5f);  // 2.25 s: risen one unit and shrunk back
    EXPECT_NEAR(transform.LocalPosition().y, 201.0f, 1e-3f);
    EXPECT_NEAR(transform.LocalScale().x, 0.1f, 1e-4f);
    // Tweens are looked up by the transform's address, so none may be left running on it once the
    // show is over.
    EXPECT_FALSE(world.tweens.IsTweening(&transform));
}

}  // namespace
