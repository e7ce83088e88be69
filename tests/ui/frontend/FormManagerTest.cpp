/*
 * Checks how forms are opened, closed, stacked and filled through UIExtension, on the small
 * headless world of FrontendWorld. Its UIForm table decides the behaviour under test: which layout
 * an id opens, whether several instances are allowed, and whether covered forms pause. An open
 * request is finished by a later frame, so tests step the world before they look up a new form,
 * while a form that was closed and is opened again is back at once. Fades are measured by running
 * a fixed number of frames and reading the form's alpha.
 */
#include <gtest/gtest.h>

#include "FrontendWorld.h"
#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/UIExtension.h"

using namespace arena;
using frontendtest::Child;
using frontendtest::TestForm;

namespace {

class FormManagerTest : public ::testing::Test {
protected:
    // Opens a form and steps one frame so that its load can finish. The result is a reference, so
    // a form that is missing has to throw; GoogleTest reports the exception as a failure of the
    // test.
    UGuiForm& Open(UIFormId id) {
        auto serial = UIExtension::OpenUIForm(*world.ui, id);
        EXPECT_TRUE(serial.has_value());
        world.Frame();
        UGuiForm* form = UIExtension::GetUIForm(*world.ui, id);
        if (form == nullptr) {
            throw std::runtime_error("form did not open");
        }
        return *form;
    }
    float Alpha(const UGuiForm& form) const { return form.GetCanvasGroup()->Alpha; }

    // A new world for each test, so no open form, reusable instance or table change carries over.
    frontendtest::FrontendWorld world;
};

TEST_F(FormManagerTest, OpeningAnOpenFormTwiceOpensOneInstance) {
    const auto first = UIExtension::OpenUIForm(*world.ui, UIFormId::HomeForm);
    ASSERT_TRUE(first.has_value());
    // A request that is still loading already blocks a second one, not just a form that is on
    // screen.
    EXPECT_FALSE(UIExtension::OpenUIForm(*world.ui, UIFormId::HomeForm).has_value());  // still loading
    world.Frame();
    EXPECT_FALSE(UIExtension::OpenUIForm(*world.ui, UIFormId::HomeForm).has_value());  // open
    EXPECT_EQ(world.ui->GetUIForms("TestHome").size(), 1u);
    EXPECT_TRUE(UIExtension::HasUIForm(*world.ui, UIFormId::HomeForm));
    // With a group name the search covers that group alone, so the open form is not found under
    // "Other".
    EXPECT_TRUE(UIExtension::HasUIForm(*world.ui, UIFormId::HomeForm, "Default"));
    EXPECT_FALSE(UIExtension::HasUIForm(*world.ui, UIFormId::HomeForm, "Other"));

    // Allowed several instances, a form opens as often as asked.
    ASSERT_TRUE(UIExtension::OpenUIForm(*world.ui, UIFormId::GetRewardForm).has_value());
    ASSERT_TRUE(UIExtension::OpenUIForm(*world.ui, UIFormId::GetRewardForm).has_value());
    world.Frame();
    EXPECT_EQ(world.ui->GetUIForms("TestPopup").size(), 2u);

    // Closed and opened again: the same instance, created once.
    UGuiForm* home = UIExtension::GetUIForm(*world.ui, UIFormId::HomeForm);
    // Closing with true skips the fade, so the form is free for reuse right away and the next open
    // returns it without a frame in between.
    home->Close(true);
    ASSERT_TRUE(UIExtension::OpenUIForm(*world.ui, UIFormId::HomeForm).has_value());
    EXPECT_EQ(UIExtension::GetUIForm(*world.ui, UIFormId::HomeForm), home);
    EXPECT_EQ(static_cast<TestForm*>(home)->Inits, 1);
}

TEST_F(FormManagerTest, FormIdWithoutRowWarnsAndOpensNothing) {
    // Has to exist before the calls whose messages it collects.
    platform::LogCapture capture;
    EXPECT_FALSE(UIExtension::OpenUIForm(*world.ui, UIFormId::RankForm).has_value());
    // A value without a name in the enum is reported by its number, a named one by its name.
    EXPECT_FALSE(UIExtension::OpenUIForm(*world.ui, static_cast<UIFormId>(7)).has_value());
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Can not load UI form 'RankForm' from data table."));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Can not load UI form '7' from data table."));
    EXPECT_EQ(UIExtension::GetUIForm(*world.ui, UIFormId::RankForm), nullptr);
}

TEST_F(FormManagerTest, FadeCloseStaysVisibleForTheFadeWhileSkipClosesAtOnce) {
    UGuiForm& home = Open(UIFormId::HomeForm);
    EXPECT_LT(Alpha(home), 0.1f);  // fading in
    world.Run(0.35f);
    EXPECT_FLOAT_EQ(Alpha(home), 1.0f);

    home.Close();
    // Run turns 0.15 s into 9 frames. Half the alpha left after them fits a fade of 0.3 s, or 18
    // frames, and the tolerance is slightly more than one frame's step of 1/18. The next 0.2 s
    // bring the total to 21 frames, past the end of the fade.
    world.Run(0.15f);
    EXPECT_TRUE(UIExtension::HasUIForm(*world.ui, UIFormId::HomeForm));
    EXPECT_TRUE(home.GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(Alpha(home), 0.5f, 0.06f);
    world.Run(0.2f);
    EXPECT_FALSE(UIExtension::HasUIForm(*world.ui, UIFormId::HomeForm));
    EXPECT_FALSE(home.GetGameObject().ActiveSelf());

    UGuiForm& again = Open(UIFormId::HomeForm);
    ASSERT_EQ(&again, &home);
    // Closed one frame after opening, while the fade-in is still under way.
    again.Close(true);
    EXPECT_FALSE(UIExtension::HasUIForm(*world.ui, UIFormId::HomeForm));
    world.Run(0.5f);  // nothing left over from the fade-in
    EXPECT_FALSE(UIExtension::HasUIForm(*world.ui, UIFormId::HomeForm));
}

TEST_F(FormManagerTest, FormThatPausesCoveredFormsHidesThemUntilItCloses) {
    UGuiForm& home = Open(UIFormId::HomeForm);
    world.Run(0.5f);
    UGuiForm& shop = Open(UIFormId::ShopForm);  // its row pauses covered forms
    EXPECT_FALSE(home.GetGameObject().ActiveSelf());
    EXPECT_TRUE(world.ui->GetUIGroup("Default")->IsPaused(*home.GetUIForm()));
    // Closing the pausing form resumes the covered one within the same call, with no frame needed.
    shop.Close(true);
    EXPECT_TRUE(home.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(home), 0.0f);  // a resumed form fades in again
    world.Run(0.35f);
    EXPECT_FLOAT_EQ(Alpha(home), 1.0f);

    // A popup that does not pause leaves the home shown.
    Open(UIFormId::GetRewardForm);
    EXPECT_TRUE(home.GetGameObject().ActiveSelf());
}

TEST_F(FormManagerTest, DepthShiftsEveryCanvasOfTheForm) {
    UGuiForm& home = Open(UIFormId::HomeForm);
    auto* popup = Child(home.GetGameObject(), "Popup").GetComponent<platform::Canvas>();
    EXPECT_EQ(home.OriginalDepth(), 0);
    EXPECT_EQ(home.Depth(), 100);  // depth 1 in group 0
    EXPECT_EQ(popup->SortingOrder, 105);
    UGuiForm& popupForm = Open(UIFormId::GetRewardForm);
    EXPECT_EQ(popupForm.Depth(), 200);
    EXPECT_EQ(home.Depth(), 100);
    // The group's depth counts 10000 per step and a form's depth within it 100, so group 2 and
    // form 1 give 2 * 10000 + 100 = 20100. The popup canvas keeps its own offset of 5 from the
    // layout and ends at 20105.
    world.ui->GetUIGroup("Default")->SetDepth(2);
    EXPECT_EQ(home.Depth(), 20100);
    EXPECT_EQ(popup->SortingOrder, 20105);
    // The top form's button takes the tap over the same spot of the form below.
    int homeClicks = 0;
    Child(home.GetGameObject(), "OkBtn").GetComponent<CommonButton>()->AddClickListen([&] { ++homeClicks; });
    int popupClicks = 0;
    Child(popupForm.GetGameObject(), "OkBtn").GetComponent<CommonButton>()->AddClickListen([&] { ++popupClicks; });
    // Both forms come from the same layout text, so their OkBtn cover the same spot. The tap goes
    // through the router, which has to choose between them by sorting order.
    const glm::vec2 at = frontendtest::CenterOf(Child(home.GetGameObject(), "OkBtn"));
    world.ui->Router().PointerDown(0, at);
    world.ui->Router().PointerUp(0, at);
    EXPECT_EQ(homeClicks, 0);
    EXPECT_EQ(popupClicks, 1);
}

TEST_F(FormManagerTest, TextsAreLocalisedOnceWhenTheFormIsCreated) {
    // The font name is static and shared by all forms. It must be set before the form is created,
    // because texts get it then, and cleared afterwards so that other tests do not inherit it.
    UGuiForm::SetMainTextMeshFont("TitanOne-Regular SDF");
    UGuiForm& home = Open(UIFormId::HomeForm);
    UGuiForm::SetMainTextMeshFont("");
    auto text = [&](const char* name) { return Child(home.GetGameObject(), name).GetComponent<platform::Text>(); };
    EXPECT_EQ(text("Title")->GetText(), "Battle");
    EXPECT_EQ(text("Plain")->GetText(), "No such key");  // no text for the key: left as it is
    EXPECT_EQ(text("Hidden")->GetText(), "Shop");        // inactive texts too
    EXPECT_EQ(text("Title")->Font, "TitanOne-Regular SDF");
    // The form is laid over the whole screen whatever its layout said.
    const platform::UIRect rect = home.GetGameObject().GetComponent<platform::RectTransform>()->WorldRect();
    EXPECT_EQ(rect.Size(), world.ui->ScreenSize());
}

TEST_F(FormManagerTest, SetLocalTextFormatsOnlyWithArguments) {
    platform::GameObject& object = world.ui->Root().CreateChild("Label");
    auto& text = object.AddComponent<platform::Text>();
    struct Case {
        const char* Key;
        bool WithArgument;
        const char* Expected;
    };
    const Case cases[] = {
        {"Map.AvailableAtLevel", true, "Opens after level 7"},
        {"Map.AvailableAtLevel", false, "Opens after level {0}"},  // braces stay without arguments
        {"Missing.Key", true, "unchanged"},
    };
    for (const Case& c : cases) {
        // Puts a known text back before each case; otherwise the missing key would be compared
        // with the result of the case before it.
        text.SetText("unchanged");
        if (c.WithArgument) {
            UIExtension::SetLocalText(text, c.Key, 7);
        } else {
            UIExtension::SetLocalText(text, c.Key);
        }
        EXPECT_EQ(text.GetText(), c.Expected) << c.Key;
    }
}

TEST_F(FormManagerTest, SpritesByShortPathAndTheirFailure) {
    platform::GameObject& object = world.ui->Root().CreateChild("Icon");
    object.AddComponent<platform::RectTransform>();
    auto& image = object.AddComponent<platform::Image>();
    UIExtension::SetNomalSpriteWithNative("Setting/Sound1", object, true);
    EXPECT_EQ(image.SpriteName(), "Normal/Setting/Sound1");
    // The last argument asks for the picture's native size, so the rectangle must take on 96 by
    // 96.
    EXPECT_EQ(object.GetComponent<platform::RectTransform>()->SizeDelta, glm::vec2(96.0f));
    EXPECT_EQ(image.GetSprite()->Pivot, glm::vec2(0.0f));

    platform::LogCapture capture;
    UIExtension::SetNomalSpriteWithNative("Setting/Nope", object, true);
    // A failed load must leave the old sprite in place and only warn.
    EXPECT_EQ(image.SpriteName(), "Normal/Setting/Sound1");  // keeps its picture
    EXPECT_TRUE(
        capture.Contains(platform::LogLevel::Warning, "Can not load sprite 'Normal/Setting/Nope': no such picture."));

    int called = 0;
    UIExtension::LoadSprite(image, "Normal/Setting/Sound2", [&](platform::Image& target, const platform::SpritePtr& s) {
        EXPECT_EQ(&target, &image);
        EXPECT_EQ(s->Name, "Normal/Setting/Sound2");
        ++called;
    });
    // Checked without a frame in between: the callback has already run when LoadSprite returns.
    EXPECT_EQ(called, 1);
}

}  // namespace
