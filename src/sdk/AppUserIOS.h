/*
 * Fills the user interface on iOS with fixed results, so AppUserManager can forward calls in the
 * same way on either platform. The results match what the Android wrapper gives without its Java
 * object: empty strings, false and 0.
 */
#pragma once

#include "sdk/IAppUserPlatform.h"

namespace OrvSDK {

// The plug-in has no iOS side yet: every call does nothing.
class AppUserIOS final : public IAppUserPlatform {
public:
    void Login() override {}
    void SwitchLogin() override {}
    std::string GetLoginUserInfo() override { return {}; }
    void OverrideUserInfo() override {}
    bool IsLocationInEea() override { return false; }
    void ShowGDPRDialogInGame() override {}
    void JumpLeisureSubject() override {}
    // The checked text is not handed back; callers get an empty string whatever they pass in.
    std::string CheckSensitiveWord(const std::string&) override { return {}; }
    std::string GetOnlineParamByKey(const std::string&) override { return {}; }
    void GoEvaluate() override {}
    void GoFeedBack() override {}
    // The integer queries have no separate value for an unknown answer, so 0 must not be read as a
    // measured result.
    int GetOrganicInstall() override { return 0; }
    int GetABChannelId() override { return 0; }
    void OnEvent(const std::string&, const std::string&, int) override {}
    void OnEventOnlyOnce(const std::string&, const std::string&, int) override {}
    void OnDuration(const std::string&, const std::string&, int) override {}
    void OnNewEvent(const std::string&, const std::string&) override {}
    void OnNewEventOnlyOnce(const std::string&, const std::string&) override {}
    void ShowEligibleAgeAlertStatic() override {}
    int GetUnderAgeLimitLevelStatic() override { return 0; }
    void FlushCurrentUserInfo(const std::string&) override {}
};

}  // namespace OrvSDK
