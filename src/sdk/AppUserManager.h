/*
 * Lets the game reach the plug-in's account and reporting calls through one object and hands login
 * results to whoever subscribed. Control runs in two directions: the plain methods go out to the
 * plug-in, while the callback methods at the end of the public part take its messages in and
 * invoke one of four lists. The login and switch requests return nothing, so their outcome is
 * learned only through those lists.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/CallbackList.h"
#include "sdk/IAppUserPlatform.h"
#include "sdk/IJavaBridge.h"
#include "sdk/SDKPlatform.h"

namespace OrvSDK {

// Account, compliance, online parameters and event reporting of the native plug-in.
class AppUserManager {
public:
    using HandlerId = std::uint64_t;
    using DataHandler = std::function<void(const std::string& data)>;

    AppUserManager(SDKPlatform platform, IJavaBridge* bridge);
    ~AppUserManager();
    AppUserManager(const AppUserManager&) = delete;
    AppUserManager& operator=(const AppUserManager&) = delete;

    // Null for as long as no manager has been set, since the pointer starts out null.
    static AppUserManager* Instance() { return s_Instance; }

    // Picks the wrappers the calls go through; a bridge change takes effect here.
    void UsePlatform(SDKPlatform platform, IJavaBridge* bridge);

    // The returned id is what a subscriber keeps to unsubscribe, because a stored std::function
    // cannot be compared with another. It must go back to the Remove method of the same outcome. A
    // handler that captures an object has to be removed before that object dies.
    HandlerId AddLoginSuccessCallback(DataHandler h) { return m_LoginSuccessCallback.Add(std::move(h)); }
    bool RemoveLoginSuccessCallback(HandlerId id) { return m_LoginSuccessCallback.Remove(id); }
    HandlerId AddLoginFaildCallback(DataHandler h) { return m_LoginFaildCallback.Add(std::move(h)); }
    bool RemoveLoginFaildCallback(HandlerId id) { return m_LoginFaildCallback.Remove(id); }
    HandlerId AddSwitchLoginSuccessCallback(DataHandler h) { return m_SwitchLoginSuccessCallback.Add(std::move(h)); }
    bool RemoveSwitchLoginSuccessCallback(HandlerId id) { return m_SwitchLoginSuccessCallback.Remove(id); }
    HandlerId AddSwitchLoginFaildCallback(DataHandler h) { return m_SwitchLoginFaildCallback.Add(std::move(h)); }
    bool RemoveSwitchLoginFaildCallback(HandlerId id) { return m_SwitchLoginFaildCallback.Remove(id); }

    void Login();
    void SwitchLogin();
    // The desktop plug-in answers this with the same text that its login message carries.
    std::string GetLoginUserInfo();
    void OverrideUserInfo();
    bool IsLocationInEea();
    void ShowGDPRDialogInGame();
    void JumpLeisureSubject();
    // Gives back a text rather than a verdict; the desktop plug-in returns the input unchanged.
    std::string CheckSensitiveWord(const std::string& str);
    std::string GetOnlineParamByKey(const std::string& key);
    void GoEvaluate();
    void GoFeedBack();
    int GetOrganicInstall();
    int GetABChannelId();
    void OnEvent(const std::string& event_id, const std::string& label, int count);
    void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int count);
    void OnDuration(const std::string& event_id, const std::string& label, int time);
    void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
    void ShowEligibleAgeAlertStatic();
    int GetUnderAgeLimitLevelStatic();
    void FlushCurrentUserInfo(const std::string& tempProperty);

    // Login messages pass their text on unparsed: the account layer reads it.
    void onLoginSuccessCallback(const std::string& data) { m_LoginSuccessCallback.Invoke(data); }
    void onLoginFaildCallback(const std::string& data) { m_LoginFaildCallback.Invoke(data); }
    void onSwitchLoginSuccessCallback(const std::string& data) { m_SwitchLoginSuccessCallback.Invoke(data); }
    void onSwitchLoginFaildCallback(const std::string& data) { m_SwitchLoginFaildCallback.Invoke(data); }
    // The IOS entries forward to the common methods instead of touching the lists, so both routes
    // reach the same subscribers and a change to the common method holds for both.
    void onLoginSuccessCallbackIOS(const std::string& data) { onLoginSuccessCallback(data); }
    void onLoginFaildCallbackIOS(const std::string& data) { onLoginFaildCallback(data); }
    void onSwitchLoginSuccessCallbackIOS(const std::string& data) { onSwitchLoginSuccessCallback(data); }
    void onSwitchLoginFaildCallbackIOS(const std::string& data) { onSwitchLoginFaildCallback(data); }

private:
    static inline AppUserManager* s_Instance = nullptr;

    // Sole owner of the wrapper: replacing it destroys the former one, so no pointer to it may be
    // kept across a switch.
    std::unique_ptr<IAppUserPlatform> m_Platform;
    // One list for each outcome, so a listener for a first login is not called for an account
    // switch. Handlers get the text by reference and must copy it if they need it later.
    platform::CallbackList<const std::string&> m_LoginSuccessCallback;
    platform::CallbackList<const std::string&> m_LoginFaildCallback;
    platform::CallbackList<const std::string&> m_SwitchLoginSuccessCallback;
    platform::CallbackList<const std::string&> m_SwitchLoginFaildCallback;
};

}  // namespace OrvSDK
