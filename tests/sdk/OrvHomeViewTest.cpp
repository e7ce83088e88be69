#include "SDKFixture.h"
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

}  // namespace
}  // namespace OrvSDK::testing
