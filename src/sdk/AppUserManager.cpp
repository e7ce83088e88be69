/*
 * Gives game code one entry point for account, compliance and reporting calls, whichever platform
 * wrapper is behind it. The constructor picks the wrapper through UsePlatform and then publishes
 * the object through s_Instance. From there each request is a plain forward to m_Platform, with
 * arguments and results passed on unchanged, so fallback values come from the wrapper and not from
 * here.
 */
#include "sdk/AppUserManager.h"

#include "sdk/AppUserAndroid.h"
#include "sdk/AppUserIOS.h"

namespace OrvSDK {

// The order matters: s_Instance is set last, so the manager it points to has its wrapper in place.
// A later manager replaces an earlier one as the instance.
AppUserManager::AppUserManager(SDKPlatform platform, IJavaBridge* bridge) {
    UsePlatform(platform, bridge);
    s_Instance = this;
}

// Can be called again to change the platform or the bridge; later requests then go to the new
// wrapper. Every platform value except IOS leads to the Android wrapper.
void AppUserManager::UsePlatform(SDKPlatform platform, IJavaBridge* bridge) {
    if (platform == SDKPlatform::IOS) {
        m_Platform = std::make_unique<AppUserIOS>();
    } else {
        m_Platform = std::make_unique<AppUserAndroid>(bridge);
    }
}

// The comparison protects a newer manager: destroying an older one leaves the pointer to its
// successor alone.
AppUserManager::~AppUserManager() {
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void AppUserManager::Login() {
    m_Platform->Login();
}
void AppUserManager::SwitchLogin() {
    m_Platform->SwitchLogin();
}
std::string AppUserManager::GetLoginUserInfo() {
    return m_Platform->GetLoginUserInfo();
}
void AppUserManager::OverrideUserInfo() {
    m_Platform->OverrideUserInfo();
}
bool AppUserManager::IsLocationInEea() {
    return m_Platform->IsLocationInEea();
}
void AppUserManager::ShowGDPRDialogInGame() {
    m_Platform->ShowGDPRDialogInGame();
}
void AppUserManager::JumpLeisureSubject() {
    m_Platform->JumpLeisureSubject();
}
// The wrapper may return an empty string when it has nothing to ask, and that is passed on as it
// is, without falling back to the input.
std::string AppUserManager::CheckSensitiveWord(const std::string& str) {
    return m_Platform->CheckSensitiveWord(str);
}
std::string AppUserManager::GetOnlineParamByKey(const std::string& key) {
    return m_Platform->GetOnlineParamByKey(key);
}
void AppUserManager::GoEvaluate() {
    m_Platform->GoEvaluate();
}
void AppUserManager::GoFeedBack() {
    m_Platform->GoFeedBack();
}
int AppUserManager::GetOrganicInstall() {
    return m_Platform->GetOrganicInstall();
}
int AppUserManager::GetABChannelId() {
    return m_Platform->GetABChannelId();
}
void AppUserManager::OnEvent(const std::string& event_id, const std::string& label, int count) {
    m_Platform->OnEvent(event_id, label, count);
}
// No record of sent events is kept at this level either, so repeated calls all reach the wrapper.
void AppUserManager::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int count) {
    m_Platform->OnEventOnlyOnce(event_id, label, count);
}
void AppUserManager::OnDuration(const std::string& event_id, const std::string& label, int time) {
    m_Platform->OnDuration(event_id, label, time);
}
void AppUserManager::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    m_Platform->OnNewEvent(eventId, jsonProperties);
}
void AppUserManager::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    m_Platform->OnNewEventOnlyOnce(eventId, jsonProperties);
}
void AppUserManager::ShowEligibleAgeAlertStatic() {
    m_Platform->ShowEligibleAgeAlertStatic();
}
int AppUserManager::GetUnderAgeLimitLevelStatic() {
    return m_Platform->GetUnderAgeLimitLevelStatic();
}
void AppUserManager::FlushCurrentUserInfo(const std::string& tempProperty) {
    m_Platform->FlushCurrentUserInfo(tempProperty);
}

}  // namespace OrvSDK
