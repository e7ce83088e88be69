/*
 * Wins a level with a skin's progress set so that this win completes it, then follows the unlock
 * form and the success form through the running UI. WinTheSkin drives the world to the open unlock
 * form and keeps the skin id, the opening time and the names of the forms opened since. The tests
 * then press the form's buttons and check both the screen and the saved record. WinTheSkin has to
 * come first in a test, because form, skin and openedAt hold nothing useful before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ads/DesktopNativeDevice.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "support/ResultScreens.h"
#include "support/TestWorld.h"
#include "ui/frontend/SuccessForm.h"
#include "ui/shop/SkinUnlockForm.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// A level won with the skin in progress one win short of complete: the unlock form comes first.
class SkinUnlockFormTest : public ::testing::Test {
protected:
    void WinTheSkin() {
        ASSERT_TRUE(world.StartLevel(2));
        skin = ResultScreens::SetSkinProgress(90);
        ASSERT_NE(skin, 0);
        // The win carries the progress past the end, 90 + 19 = 109, while the record is expected
        // to hold 100, so the test also covers the cap.
        ResultScreens::SetProgressPerWin(skin, 19);
        // Added only after the level has started, so opened lists the forms from the win onwards
        // and none from the start-up.
        world.Game().UI().OpenUIFormSuccess.Add(
            [this](const platform::OpenUIFormSuccessArgs& e) { opened.push_back(e.Form.UIFormAssetName()); });
        form = ResultScreens::WinAndWaitFor<SkinUnlockForm>(world, UIFormId::SkinUnlockForm);
        ASSERT_NE(form, nullptr);
        openedAt = world.Time();
    }

    // Reads the record afresh into saved and returns a pointer into it, so a pointer from an
    // earlier call must not be used after the next one. Null means no record, or no row with the
    // skin's id.
    const ItemSetting* SavedSkin() {
        saved = world.SavedUser();
        if (!saved) {
            return nullptr;
        }
        const auto& skins = saved->PlayerSkinInfo;
        const auto item =
            std::find_if(skins.begin(), skins.end(), [this](const ItemSetting& s) { return s.Id == skin; });
        return item != skins.end() ? &*item : nullptr;
    }

    // A part of a form by child name (the HUD has parts of the same names).
    template <typename T>
    static T* Part(UGuiForm& owner, const char* name) {
        platform::Transform* child = owner.GetTransform().Find(name);
        return child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
    }

    SuccessForm* WaitForSuccess() {
        SuccessForm* success = nullptr;
        // The assignment inside the condition serves both as the test and as the result; if the
        // wait runs out, success is still null and the caller's assertion reports it.
        world.RunUntil([&] { return (success = ResultScreens::Open<SuccessForm>(world, UIFormId::SuccessForm)); },
                       "the success form", 5.0);
        return success;
    }

    TestWorld world;
    SkinUnlockForm* form = nullptr;
    int skin = 0;
    double openedAt = 0.0;
    std::vector<std::string> opened;
    std::optional<UserSetting> saved;
};

TEST_F(SkinUnlockFormTest, ACompletedSkinIsOfferedBeforeTheSuccessFormAndSkippingLeavesItLocked) {
    WinTheSkin();
    EXPECT_FALSE(UIExtension::HasUIForm(world.Game().UI(), UIFormId::SuccessForm));
    ASSERT_NE(SavedSkin(), nullptr);
    EXPECT_EQ(SavedSkin()->UnlockProgress, 100);
    EXPECT_EQ(Part<platform::Image>(*form, "PlayerSkin")->SpriteName(), "Normal/Shop/Player/" + std::to_string(skin));

    EXPECT_EQ(world.FindUI("SkipBtn"), nullptr);
    // The button is probed just before and just after its due time: absent at 2.9 s, then present
    // within one more second and at 3.0 s give or take 0.05.
    world.Run(2.9);
    EXPECT_EQ(world.FindUI("SkipBtn"), nullptr) << "the skip button waits 3 s";
    ASSERT_TRUE(world.RunUntil([&] { return world.FindUI("SkipBtn") != nullptr; }, "the skip button", 1.0));
    EXPECT_NEAR(world.Time() - openedAt, 3.0, 0.05);

    ASSERT_TRUE(world.PressButton("SkipBtn"));
    SuccessForm* success = WaitForSuccess();
    ASSERT_NE(success, nullptr);
    // Each find gives the first opening of that name, so comparing the two iterators compares the
    // order of opening.
    const auto unlock = std::find(opened.begin(), opened.end(), "SkinUnlockForm");
    const auto next = std::find(opened.begin(), opened.end(), "SuccessForm");
    ASSERT_NE(unlock, opened.end());
    EXPECT_LT(unlock, next) << "the unlock form first, the success form once it has closed";
    // The success form shows the complete skin at full progress.
    world.Frame();
    EXPECT_EQ(Part<platform::Image>(*success, "PlayerSkin")->SpriteName(),
              "Normal/Shop/Player/" + std::to_string(skin));
    EXPECT_EQ(Part<platform::Text>(*success, "ProgressLable")->GetText(), "100%");
    ASSERT_NE(SavedSkin(), nullptr);
    EXPECT_EQ(SavedSkin()->UnlockStatue, UnlockStatue::Lock);
    // saved was refreshed by the SavedSkin call just above, so this reads the same record as the
    // row.
    EXPECT_NE(saved->SkinID, skin);
}

TEST_F(SkinUnlockFormTest, AWatchedVideoUnlocksTheSkinAndWearsIt) {
    WinTheSkin();
    ASSERT_TRUE(world.PressButton("GetBtn"));
    ASSERT_NE(WaitForSuccess(), nullptr);
    ASSERT_NE(SavedSkin(), nullptr);
    EXPECT_EQ(SavedSkin()->UnlockStatue, UnlockStatue::Unlock);
    EXPECT_EQ(saved->SkinID, skin);
    EXPECT_EQ(GameEntry::User->GetPlayerUseSkinId(), skin);
}

TEST_F(SkinUnlockFormTest, WithoutAVideoTheToastShowsAndTheFormStaysOpen) {
    WinTheSkin();
    ResultScreens::UseUpVideos(world);
    ASSERT_TRUE(world.PressButton("GetBtn"));
    const DesktopToastModel& toasts = world.Game().Services().NativeDevice()->Toasts();
    ASSERT_TRUE(toasts.Current().has_value());
    EXPECT_EQ(toasts.Current()->Text, "No video available right now, please try again later");
    // A second of play gives a delayed close or a late success form time to appear before both are
    // ruled out.
    world.Run(1.0);
    EXPECT_NE(ResultScreens::Open<SkinUnlockForm>(world, UIFormId::SkinUnlockForm), nullptr);
    EXPECT_FALSE(UIExtension::HasUIForm(world.Game().UI(), UIFormId::SuccessForm));
    ASSERT_NE(SavedSkin(), nullptr);
    EXPECT_EQ(SavedSkin()->UnlockStatue, UnlockStatue::Lock);
}

}  // namespace
}  // namespace arena::testing
