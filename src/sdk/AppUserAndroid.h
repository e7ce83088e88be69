/*
 * Declares the Android wrapper for user and reporting calls, built around one OrvJavaClass member.
 * The private Call template serves the methods that return nothing, so the null check for them
 * sits in one place; methods with a result repeat the check to choose a fallback value.
 */
#pragma once

#include "sdk/IAppUserPlatform.h"
#include "sdk/OrvJavaClass.h"

namespace OrvSDK {

// Account, compliance and reporting calls as static calls on the plug-in's Java class.
class AppUserAndroid final : public IAppUserPlatform {
public:
    // The bridge goes straight to javaClass; this class keeps no pointer to it of its own.
    explicit AppUserAndroid(IJavaBridge* bridge) : javaClass(bridge) {}

    void Login() override;
    void SwitchLogin() override;
    std::string GetLoginUserInfo() override;
    void OverrideUserInfo() override;
    bool IsLocationInEea() override;
    void ShowGDPRDialogInGame() override;
    void JumpLeisureSubject() override;
    std::string CheckSensitiveWord(const std::string& str) override;
    std::string GetOnlineParamByKey(const std::string& key) override;
    void GoEvaluate() override;
    void GoFeedBack() override;
    int GetOrganicInstall() override;
    int GetABChannelId() override;
    void OnEvent(const std::string& event_id, const std::string& label, int count) override;
    void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int count) override;
    void OnDuration(const std::string& event_id, const std::string& label, int time) override;
    void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) override;
    void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) override;
    void ShowEligibleAgeAlertStatic() override;
    int GetUnderAgeLimitLevelStatic() override;
    void FlushCurrentUserInfo(const std::string& tempProperty) override;

private:
    // Takes any number of arguments, so one helper serves both login with none and onEvent with
    // three. Forwarding keeps the arguments as they were given, without a copy made in this
    // helper.
    template <typename... A>
    void Call(const char* method, A&&... args) {
        // The object is fetched anew on each call instead of being stored, so what javaClass
        // returns at that moment decides whether the call goes out.
        if (JavaObject* java = javaClass.Get()) {
            java->CallStatic(method, std::forward<A>(args)...);
        }
    }

    OrvJavaClass javaClass;
};

}  // namespace OrvSDK
