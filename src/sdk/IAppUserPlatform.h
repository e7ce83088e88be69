/*
 * Gives account, compliance and reporting code one set of calls that does not depend on the
 * device. Calls with a result return it directly; the others return nothing. Every method is pure
 * virtual, so a platform without a feature still has to define an empty or default answer.
 */
#pragma once

#include <string>

namespace OrvSDK {

// The account, compliance, online-parameter and reporting calls of the native plug-in.
class IAppUserPlatform {
public:
    virtual ~IAppUserPlatform() = default;

    // The outcome is not returned; login results have their own success and failure messages,
    // which OrvSDKManager routes to the user manager.
    virtual void Login() = 0;
    virtual void SwitchLogin() = 0;
    virtual std::string GetLoginUserInfo() = 0;
    virtual void OverrideUserInfo() = 0;
    virtual bool IsLocationInEea() = 0;
    virtual void ShowGDPRDialogInGame() = 0;
    virtual void JumpLeisureSubject() = 0;
    virtual std::string CheckSensitiveWord(const std::string& str) = 0;
    virtual std::string GetOnlineParamByKey(const std::string& key) = 0;
    virtual void GoEvaluate() = 0;
    virtual void GoFeedBack() = 0;
    virtual int GetOrganicInstall() = 0;
    virtual int GetABChannelId() = 0;
    virtual void OnEvent(const std::string& event_id, const std::string& label, int count) = 0;
    virtual void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int count) = 0;
    virtual void OnDuration(const std::string& event_id, const std::string& label, int time) = 0;
    // Properties travel as one JSON text, unlike OnEvent, which takes a label and a count.
    virtual void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) = 0;
    virtual void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) = 0;
    virtual void ShowEligibleAgeAlertStatic() = 0;
    // OrvHomeView shows its age-notice button for any value other than 0.
    virtual int GetUnderAgeLimitLevelStatic() = 0;
    virtual void FlushCurrentUserInfo(const std::string& tempProperty) = 0;
};

}  // namespace OrvSDK
