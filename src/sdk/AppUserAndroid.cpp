/*
 * Sends account, compliance and reporting requests to static Java methods. Commands without a
 * result go through the Call helper, which drops them when there is no Java object. Queries fetch
 * the object themselves because Call returns nothing, and they supply their own fallback: an empty
 * string, false or 0.
 */
#include "sdk/AppUserAndroid.h"

namespace OrvSDK {

void AppUserAndroid::Login() {
    Call("login");
}

void AppUserAndroid::SwitchLogin() {
    Call("switchLogin");
}

std::string AppUserAndroid::GetLoginUserInfo() {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticString("getLoginUserInfo") : std::string();
}

void AppUserAndroid::OverrideUserInfo() {
    Call("overrideUserInfo");
}

// False covers two cases, a negative answer from Java and no Java object to ask, and the caller
// cannot tell them apart.
bool AppUserAndroid::IsLocationInEea() {
    JavaObject* java = javaClass.Get();
    return java != nullptr && java->CallStaticBool("isLocationInEea");
}

void AppUserAndroid::ShowGDPRDialogInGame() {
    Call("showGDPRDialogInGame");
}

void AppUserAndroid::JumpLeisureSubject() {
    Call("jumpLeisureSubject");
}

// Without a Java object the result is empty rather than the text passed in, so a caller that shows
// the result directly would lose the player's text.
std::string AppUserAndroid::CheckSensitiveWord(const std::string& str) {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticString("checkSensitiveWord", str) : std::string();
}

std::string AppUserAndroid::GetOnlineParamByKey(const std::string& key) {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticString("getOnlineParamByKey", key) : std::string();
}

void AppUserAndroid::GoEvaluate() {
    Call("goEvaluate");
}

void AppUserAndroid::GoFeedBack() {
    Call("goFeedBack");
}

// The fallback 0 looks the same as a 0 returned by Java; the two other integer queries behave
// alike.
int AppUserAndroid::GetOrganicInstall() {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticInt("getOrganicInstall") : 0;
}

int AppUserAndroid::GetABChannelId() {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticInt("getABChannelId") : 0;
}

void AppUserAndroid::OnEvent(const std::string& event_id, const std::string& label, int count) {
    Call("onEvent", event_id, label, count);
}

// Nothing on this side remembers which events were sent. Each call is passed on, and only the Java
// method name sets it apart from OnEvent.
void AppUserAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int count) {
    Call("onEventOnlyOnce", event_id, label, count);
}

void AppUserAndroid::OnDuration(const std::string& event_id, const std::string& label, int time) {
    Call("onDuration", event_id, label, time);
}

// The properties travel as one string and are neither parsed nor checked here.
void AppUserAndroid::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    Call("onNewEvent", eventId, jsonProperties);
}

void AppUserAndroid::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    Call("onNewEventOnlyOnce", eventId, jsonProperties);
}

void AppUserAndroid::ShowEligibleAgeAlertStatic() {
    Call("showEligibleAgeAlertStatic");
}

int AppUserAndroid::GetUnderAgeLimitLevelStatic() {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticInt("getUnderAgeLimitLevelStatic") : 0;
}

void AppUserAndroid::FlushCurrentUserInfo(const std::string& tempProperty) {
    Call("flushCurrentUserInfo", tempProperty);
}

}  // namespace OrvSDK
