#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/ADTipsComponent.h"
#include "ads/AdTipsEvent.h"
#include "ads/AgeTipComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace arena::testing {
namespace {

class TipsWorld : public AdsWorld {
protected:
    platform::GameObject& MakeCountdown() {
        platform::GameObject& root = Scene.CreateGameObject("ADTips");
        platform::GameObject& node = root.CreateChild("ADNode");
        node.CreateChild("FilledImage");
        node.CreateChild("CountDownLable");
        return root;
    }

    platform::Scene Scene{"Game"};
};

TEST_F(TipsWorld, CountdownShowsOnTheFirstTickAndFollowsIt) {
    ADTipsComponent& tips = MakeCountdown().AddComponent<ADTipsComponent>();
    ASSERT_NE(tips.ADNode, nullptr);
    ASSERT_NE(tips.FilledImage, nullptr);
    ASSERT_NE(tips.CountDownLable, nullptr);
    EXPECT_FALSE(tips.ADNode->ActiveSelf());

    Events.Fire(this, AdTipsEvent::Create(30, 10));
    Events.Update();
    EXPECT_TRUE(tips.ADNode->ActiveSelf());
    EXPECT_EQ(tips.CountDownText(), "20");
    EXPECT_FLOAT_EQ(tips._curRadio, 10.0f / 30.0f);

    // Each frame the fill closes a tenth of the gap.
    const float start = tips.FillAmount();
    Scene.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(tips.FillAmount(), start + (tips._curRadio - start) * 0.1f);
    for (int i = 0; i < 200; ++i) {
        Scene.Update(1.0f / 60.0f);
    }
    EXPECT_NEAR(tips.FillAmount(), 1.0f / 3.0f, 1e-4);
}

TEST_F(TipsWorld, DisabledCountdownStopsListening) {
    platform::GameObject& root = MakeCountdown();
    ADTipsComponent& tips = root.AddComponent<ADTipsComponent>();
    EXPECT_TRUE(tips.IsSubscribed());
    root.SetActive(false);
    EXPECT_FALSE(tips.IsSubscribed());
    Events.FireNow(this, AdTipsEvent::Create(30, 5));
    EXPECT_EQ(tips.CountDownText(), "");
    root.SetActive(true);
    // Enabling again hides the node until the next tick.
    EXPECT_FALSE(tips.ADNode->ActiveSelf());
    EXPECT_EQ(Events.Count(AdTipsEvent::EventId()), 1);
}

TEST_F(TipsWorld, CountdownWithoutItsChildrenStillRuns) {
    ADTipsComponent& tips = Scene.CreateGameObject("Bare").AddComponent<ADTipsComponent>();
    EXPECT_TRUE(Logs.ContainsText("child 'ADNode' not found"));
    Events.FireNow(this, AdTipsEvent::Create(0, 0));
    EXPECT_EQ(tips.CountDownText(), "0");
    EXPECT_FLOAT_EQ(tips._curRadio, 1.0f);
}

TEST_F(TipsWorld, AgeTipShowsOnlyWithAnAgeLimit) {
    OrvSDK::DesktopSDKSettings settings = OrvSDK::DesktopSDKSettings::Instant();
    settings.UnderAgeLimitLevel = 0;
    OrvSDK::DesktopSDKPlugin& plugin = UseDesktopSDK(settings);
    platform::GameObject& hidden = Scene.CreateGameObject("AgeTipHidden");
    EXPECT_FALSE(hidden.AddComponent<AgeTipComponent>().ButtonShown());

    plugin.Settings().UnderAgeLimitLevel = 2;
    platform::GameObject& shown = Scene.CreateGameObject("AgeTip");
    AgeTipComponent& tip = shown.AddComponent<AgeTipComponent>();
    EXPECT_TRUE(tip.ButtonShown());
    // Enabled twice: still one listener, one alert per click.
    shown.SetActive(false);
    shown.SetActive(true);
    tip.OnButtonClick();
    EXPECT_EQ(Logs.Count("适龄提示"), 1);
    int alerts = 0;
    for (const auto& call : plugin.Calls()) {
        alerts += call.Method == "showEligibleAgeAlertStatic";
    }
    EXPECT_EQ(alerts, 1);
}

}  // namespace
}  // namespace arena::testing
