/*
 * Tests two scene components that show hints: a countdown fed by AdTipsEvent and an age-limit
 * button. The countdown finds its child objects by name, subscribes while enabled, and turns each
 * event into a text and a target fill that the image approaches frame by frame. The age tip asks
 * the SDK for the limit, hides its object when there is none, and otherwise sends clicks on to the
 * SDK.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/ADTipsComponent.h"
#include "ads/AdTipsEvent.h"
#include "ads/AgeTipComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace arena::testing {
namespace {

class TipsWorld : public AdsWorld {
protected:
    // The tree must be complete before the component is added, since it looks its children up at
    // that point. The names, "CountDownLable" included, have to match the component's spelling
    // exactly.
    platform::GameObject& MakeCountdown() {
        platform::GameObject& root = Scene.CreateGameObject("ADTips");
        platform::GameObject& node = root.CreateChild("ADNode");
        node.CreateChild("FilledImage").AddComponent<platform::Image>().FillAmount = 0.0f;
        node.CreateChild("CountDownLable").AddComponent<platform::Text>();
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

    // Fire only queues the event; Update delivers it. Of 30 seconds 10 have passed, so the text is
    // 30 - 10 = 20 and the target fill 10 / 30.
    Events.Fire(this, AdTipsEvent::Create(30, 10));
    Events.Update();
    EXPECT_TRUE(tips.ADNode->ActiveSelf());
    EXPECT_EQ(tips.CountDownText(), "20");
    EXPECT_EQ(tips.CountDownLable->GetText(), "20");
    EXPECT_FLOAT_EQ(tips._curRadio, 10.0f / 30.0f);

    // Each frame the image's fill closes a tenth of the gap, from where the image stands.
    Scene.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(tips.FilledImage->FillAmount, (10.0f / 30.0f) * 0.1f);
    // Each frame leaves nine tenths of the gap, so after 201 frames 0.9^201 of it remains, far
    // below the tolerance of 1e-4.
    for (int i = 0; i < 200; ++i) {
        Scene.Update(1.0f / 60.0f);
    }
    EXPECT_NEAR(tips.FilledImage->FillAmount, 1.0f / 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(tips.FillAmount(), tips.FilledImage->FillAmount);
}

TEST_F(TipsWorld, DisabledCountdownStopsListening) {
    platform::GameObject& root = MakeCountdown();
    ADTipsComponent& tips = root.AddComponent<ADTipsComponent>();
    EXPECT_TRUE(tips.IsSubscribed());
    root.SetActive(false);
    EXPECT_FALSE(tips.IsSubscribed());
    // FireNow delivers at once, so the empty text below proves that nobody was listening rather
    // than that the event is still waiting.
    Events.FireNow(this, AdTipsEvent::Create(30, 5));
    EXPECT_EQ(tips.CountDownText(), "");
    root.SetActive(true);
    // Enabling again hides the node until the next tick.
    EXPECT_FALSE(tips.ADNode->ActiveSelf());
    // Enabling again must subscribe exactly once; a leftover subscription would make this two.
    EXPECT_EQ(Events.Count(AdTipsEvent::EventId()), 1);
}

TEST_F(TipsWorld, CountdownWithoutItsChildrenStillRuns) {
    ADTipsComponent& tips = Scene.CreateGameObject("Bare").AddComponent<ADTipsComponent>();
    EXPECT_TRUE(Logs.ContainsText("child 'ADNode' not found"));
    // A total of zero would mean 0 / 0; the ratio has to come out as 1, a full image, and the text
    // still as "0".
    Events.FireNow(this, AdTipsEvent::Create(0, 0));
    EXPECT_EQ(tips.CountDownText(), "0");
    EXPECT_FLOAT_EQ(tips._curRadio, 1.0f);
}

TEST_F(TipsWorld, AgeTipShowsOnlyWithAnAgeLimit) {
    OrvSDK::DesktopSDKSettings settings = OrvSDK::DesktopSDKSettings::Instant();
    settings.UnderAgeLimitLevel = 0;
    OrvSDK::DesktopSDKPlugin& plugin = UseDesktopSDK(settings);
    platform::GameObject& hidden = Scene.CreateGameObject("AgeTipHidden");
    hidden.AddComponent<platform::Button>();
    EXPECT_FALSE(hidden.AddComponent<AgeTipComponent>().ButtonShown());
    // The component switches off the whole object it sits on, not just the button.
    EXPECT_FALSE(hidden.ActiveSelf());

    // The limit is read when a component starts up, so the change affects the object made next and
    // leaves the hidden one as it is.
    plugin.Settings().UnderAgeLimitLevel = 2;
    platform::GameObject& shown = Scene.CreateGameObject("AgeTip");
    auto& button = shown.AddComponent<platform::Button>();
    AgeTipComponent& tip = shown.AddComponent<AgeTipComponent>();
    EXPECT_TRUE(tip.ButtonShown());
    EXPECT_TRUE(shown.ActiveSelf());
    // Enabled twice: still one listener, one alert per click.
    shown.SetActive(false);
    shown.SetActive(true);
    button.OnClick.Invoke();
    EXPECT_EQ(Logs.Count("适龄提示"), 1);
    int alerts = 0;
    for (const auto& call : plugin.Calls()) {
        // The comparison adds 1 for each matching call and 0 for the others.
        alerts += call.Method == "showEligibleAgeAlertStatic";
    }
    EXPECT_EQ(alerts, 1);
}

}  // namespace
}  // namespace arena::testing
