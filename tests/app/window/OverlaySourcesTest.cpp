/*
 * Checks what the desktop ads and toasts put on an OverlayLayer, and how its panels answer pointer
 * presses. In the ad tests a plugin call starts the ad, the scheduler runs its countdown, and
 * Refresh turns the current state into panels; the plugin's callbacks come back through the
 * message sink. Refresh must run after time or state changes and before the panels are read. The
 * toast test needs no plugin and moves time on the toast model itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ads/DesktopToastModel.h"
#include "app/window/AdOverlaySource.h"
#include "app/window/ToastOverlaySource.h"
#include "platform/app/Scheduler.h"
#include "platform/render/OverlayLayer.h"
#include "sdk/DesktopSDKPlugin.h"

using namespace arena;

namespace {

// Heights grow upwards here: the toast counts as low when its top edge is under 480.
const glm::vec2 kScreen(540, 960);

// The phone's full ads, so the splash and its countdown show.
OrvSDK::DesktopSDKSettings FullAds() {
    OrvSDK::DesktopSDKSettings settings;
    settings.Ads = OrvSDK::AdsMode::Full;
    return settings;
}

class AdOverlayTest : public ::testing::Test {
protected:
    AdOverlayTest() : plugin(scheduler, FullAds()) {
        // Only the callback's name is kept, so tests can search for it but not check its payload.
        plugin.SetMessageSink([this](const std::string& handler, const std::string&) { messages.push_back(handler); });
        object = plugin.NewObject(OrvSDK::DesktopSDKPlugin::ClassName);
        layer.AddSource(&source);
    }

    // Time moves in whole steps of 0.05 s, rounded up: Advance(0.1f) makes two, Advance(0.12f)
    // three. The layer is refreshed once, after the last step.
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            scheduler.Update(0.05f, 0.05f);
        }
        layer.Refresh(kScreen);
    }

    void StartWithSplash() {
        plugin.CallStatic(object, "initOrvSDK", OrvSDK::JavaType::Void,
                          {OrvSDK::JavaArg{true}, OrvSDK::JavaArg{false}, OrvSDK::JavaArg{true}, OrvSDK::JavaArg{true},
                           OrvSDK::JavaArg{false}});
        layer.Refresh(kScreen);
    }

    // The order of these members matters: plugin is constructed from scheduler, and source takes
    // plugin's address.
    platform::Scheduler scheduler;
    OrvSDK::DesktopSDKPlugin plugin;
    OrvSDK::IJavaBridge::ObjectId object = 0;
    AdOverlaySource source{&plugin};
    platform::OverlayLayer layer;
    std::vector<std::string> messages;
};

TEST_F(AdOverlayTest, ShowingAdIsAModalPanelWithItsKindAndCountdown) {
    layer.Refresh(kScreen);
    EXPECT_TRUE(layer.Panels().empty());
    StartWithSplash();
    ASSERT_EQ(layer.Panels().size(), 1u);
    // This reference is used only until the next refresh; after Advance the panel is fetched from
    // the layer again.
    const platform::OverlayPanel& panel = layer.Panels()[0];
    EXPECT_EQ(panel.Title, "Splash ad");
    EXPECT_EQ(panel.Text, "Closes in 2 s");
    EXPECT_FLOAT_EQ(panel.Progress, 0.0f);
    EXPECT_TRUE(panel.Modal);
    ASSERT_EQ(panel.Buttons.size(), 1u);
    EXPECT_TRUE(panel.Rect.Contains(panel.Buttons[0].Rect.Center()));
    // A press anywhere under the ad stays with the ad.
    EXPECT_TRUE(layer.PointerDown(0, {10, 10}));
    EXPECT_TRUE(layer.PointerUp(0, {10, 10}));

    // One of the splash's two seconds gives progress 0.5; another 1.1 s takes it past its end.
    Advance(1.0f);
    EXPECT_EQ(layer.Panels()[0].Text, "Closes in 1 s");
    EXPECT_NEAR(layer.Panels()[0].Progress, 0.5f, 1e-4f);
    Advance(1.1f);
    EXPECT_TRUE(layer.Panels().empty()) << "the splash ad ends by itself";
}

TEST_F(AdOverlayTest, CloseButtonClosesTheAdThroughThePlugin) {
    StartWithSplash();
    ASSERT_EQ(layer.Panels().size(), 1u);
    // The point is copied, so it can be pressed again once the panel is gone.
    const glm::vec2 close = layer.Panels()[0].Buttons[0].Rect.Center();
    ASSERT_TRUE(layer.PointerDown(0, close));
    EXPECT_TRUE(plugin.Overlay().IsShowing()) << "a click is a press and a release";
    ASSERT_TRUE(layer.PointerUp(0, close));
    EXPECT_FALSE(plugin.Overlay().IsShowing());
    Advance(0.1f);
    EXPECT_TRUE(layer.Panels().empty());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "onSplashCloseCallback"), messages.end());
    // Gone from the screen, it no longer takes presses.
    EXPECT_FALSE(layer.PointerDown(0, close));
}

TEST_F(AdOverlayTest, TapOnTheAdBodyIsAClickOnTheAd) {
    StartWithSplash();
    // The middle of the screen, (270, 480), has to lie on the ad but off its close button.
    ASSERT_TRUE(layer.PointerDown(0, kScreen * 0.5f));
    ASSERT_TRUE(layer.PointerUp(0, kScreen * 0.5f));
    Advance(0.1f);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "onSplashClickCallback"), messages.end());
    EXPECT_TRUE(plugin.Overlay().IsShowing());
}

TEST(ToastOverlayTest, CurrentToastShowsLowAndFadesAtItsEndWithoutTakingPresses) {
    DesktopToastModel toasts;
    ToastOverlaySource source(&toasts);
    platform::OverlayLayer layer;
    layer.AddSource(&source);
    layer.Refresh(kScreen);
    EXPECT_TRUE(layer.Panels().empty());

    toasts.Show("Not enough gold", 0);
    layer.Refresh(kScreen);
    ASSERT_EQ(layer.Panels().size(), 1u);
    const platform::OverlayPanel& panel = layer.Panels()[0];
    EXPECT_EQ(panel.Text, "Not enough gold");
    EXPECT_LT(panel.Rect.Max.y, kScreen.y * 0.5f);
    EXPECT_FLOAT_EQ(panel.TextColor.a, 1.0f);
    EXPECT_FALSE(layer.PointerDown(0, panel.Rect.Center()));

    // Stops half of FadeSeconds before the end, where half the opacity should be left.
    toasts.Update(DesktopToastModel::ShortSeconds - ToastOverlaySource::FadeSeconds * 0.5f);
    layer.Refresh(kScreen);
    ASSERT_EQ(layer.Panels().size(), 1u);
    EXPECT_NEAR(layer.Panels()[0].TextColor.a, 0.5f, 1e-3f);
    toasts.Update(1.0f);
    layer.Refresh(kScreen);
    EXPECT_TRUE(layer.Panels().empty());
}

}  // namespace
