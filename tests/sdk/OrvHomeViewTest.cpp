#include "SDKFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "sdk/OrvHomeView.h"

namespace OrvSDK::testing {
namespace {

class OrvHomeViewTest : public SDKTest {};

TEST_F(OrvHomeViewTest, OptionalButtonsFollowTheChannelAndTheAgeLevel) {
    struct Case {
        const char* Channel;
        int AgeLevel;
        bool MoreGames;
        bool AgeTip;
    };
    const std::vector<Case> cases = {
        {"oppo", 0, true, false}, {"OPPO_store", 1, true, true}, {"xx-Oppo-yy", -1, true, true},
        {"vivo", 2, false, true}, {"opp", 0, false, false},      {"", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Channel);
        Bridge.Results["getAppChannel"] = JavaValue{std::in_place_type<std::string>, c.Channel};
        Bridge.Results["getUnderAgeLimitLevelStatic"] = JavaValue{c.AgeLevel};
        Logs.Clear();
        OrvHomeView view;
        view.Refresh();
        EXPECT_EQ(view.IsMoreGameBtnVisible(), c.MoreGames);
        EXPECT_EQ(view.IsAgeTipBtnVisible(), c.AgeTip);
        EXPECT_TRUE(Logs.ContainsText(std::string("渠道:") + c.Channel));
    }
}

TEST_F(OrvHomeViewTest, ButtonsCallTheirPlugInMethods) {
    OrvHomeView view;
    view.OnMoreGameBtnClick();
    view.OnAgeTipBtnClick();
    view.OnPrivacyBtnClick();
    view.OnUserAgreeBtnClick();
    std::vector<std::string> methods;
    for (const auto& call : Bridge.Calls) {
        methods.push_back(call.Method);
    }
    // Comparing the whole list also proves that no click makes an extra call.
    EXPECT_EQ(methods, (std::vector<std::string>{"jumpLeisureSubject", "showEligibleAgeAlertStatic",
                                                 "jumpToPrivacyPolicyView", "jumpToUserAgreementView"}));
}

TEST_F(OrvHomeViewTest, WithoutTheSDKObjectNothingIsCalledOrShown) {
    OrvSDKManager::Reset();
    OrvHomeView view;
    view.Refresh();
    view.OnPrivacyBtnClick();
    view.OnUserAgreeBtnClick();
    view.OnMoreGameBtnClick();
    view.OnAgeTipBtnClick();
    EXPECT_FALSE(view.IsMoreGameBtnVisible());
    EXPECT_FALSE(view.IsAgeTipBtnVisible());
    EXPECT_TRUE(Bridge.Calls.empty());
}

// On its widget: the optional buttons show by the channel and the age level when it becomes active, and the
// more-games, privacy and user-agreement buttons call the plug-in; the age notice is left to its own component.
TEST_F(OrvHomeViewTest, TheWidgetShowsItsButtonsAndHooksTheirClicks) {
    Bridge.Results["getAppChannel"] = JavaValue{std::in_place_type<std::string>, "oppo"};
    Bridge.Results["getUnderAgeLimitLevelStatic"] = JavaValue{0};
    platform::Scene scene("Home");
    platform::GameObject& root = scene.CreateGameObject("OrvHomeView");
    root.SetActive(false);
    for (const char* name : {OrvHomeView::MoreGameBtnName, OrvHomeView::AgeTipBtnName, OrvHomeView::PrivacyBtnName,
                             OrvHomeView::UserAgreeBtnName}) {
        root.CreateChild(name).AddComponent<platform::Button>();
    }
    root.AddComponent<OrvHomeView>();
    root.SetActive(true);
    platform::Transform& widget = root.GetTransform();
    EXPECT_TRUE(widget.Find(OrvHomeView::MoreGameBtnName)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(widget.Find(OrvHomeView::AgeTipBtnName)->GetGameObject().ActiveSelf());
    // Shown again later: still one listener per button.
    root.SetActive(false);
    root.SetActive(true);
    Bridge.Calls.clear();
    for (const char* name : {OrvHomeView::MoreGameBtnName, OrvHomeView::AgeTipBtnName, OrvHomeView::PrivacyBtnName,
                             OrvHomeView::UserAgreeBtnName}) {
        widget.Find(name)->GetGameObject().GetComponent<platform::Button>()->OnClick.Invoke();
    }
    std::vector<std::string> methods;
    for (const auto& call : Bridge.Calls) {
        methods.push_back(call.Method);
    }
    EXPECT_EQ(methods,
              (std::vector<std::string>{"jumpLeisureSubject", "jumpToPrivacyPolicyView", "jumpToUserAgreementView"}));
}

}  // namespace
}  // namespace OrvSDK::testing
