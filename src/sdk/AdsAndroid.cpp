/*
 * Passes ad requests to static Java methods through the object that javaClass hands out.
 * InitAdsSdk recreates that object, while the other calls fetch it with Get at the time of the
 * call and keep no pointer between calls. A null object is handled in each method: commands are
 * dropped without an error, and queries fall back to an empty string or false.
 */
#include "sdk/AdsAndroid.h"

#include "platform/base/Log.h"

namespace OrvSDK {

void AdsAndroid::InitAdsSdk(bool splash, bool banner, bool interstitial, bool video, bool nativeAd) {
    // Starting the SDK always takes a fresh object, so a restarted plug-in is picked up.
    JavaObject* java = javaClass.Recreate();
    if (java == nullptr) {
        return;
    }
    java->CallStatic("initOrvSDK", splash, banner, interstitial, video, nativeAd);
}

// The log line comes before the null check, so it shows the request even when no Java call
// follows.
void AdsAndroid::OnBackPressed() {
    platform::Log::Info("安卓——OnBackPressed");
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("onBackPressed");
    }
}

// An empty string can mean that there was no Java object to ask, so callers cannot take it as an
// answer from the plug-in.
std::string AdsAndroid::GetAppChannel() {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticString("getAppChannel") : std::string();
}

std::string AdsAndroid::GetGameBanhao() {
    JavaObject* java = javaClass.Get();
    return java != nullptr ? java->CallStaticString("getGameBanhao") : std::string();
}

void AdsAndroid::JumpToPrivacyPolicyView() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("jumpToPrivacyPolicyView");
    }
}

void AdsAndroid::JumpToUserAgreementView() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("jumpToUserAgreementView");
    }
}

void AdsAndroid::ShowBanner(int pos) {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("showBanner", pos);
    }
}

void AdsAndroid::HideBanner() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("hideBanner");
    }
}

void AdsAndroid::ShowInters() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("showInters");
    }
}

// Uses the same Java method name as the overload without a slot, so the argument list is what
// tells the two calls apart on the Java side.
void AdsAndroid::ShowInters(const std::string& slotId) {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("showInters", slotId);
    }
}

void AdsAndroid::SetTimeInterval(int time) {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("setTimeInterval", time);
    }
}

void AdsAndroid::ShowVideoAds() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("playVideoAds");
    }
}

// The null test must stay on the left: it stops the evaluation before the pointer is used, and a
// missing object then reads as not ready.
bool AdsAndroid::IsVideoReady() {
    JavaObject* java = javaClass.Get();
    return java != nullptr && java->CallStaticBool("isVideoReady");
}

bool AdsAndroid::IsInterstitialReady() {
    JavaObject* java = javaClass.Get();
    return java != nullptr && java->CallStaticBool("isInterstitialReady");
}

void AdsAndroid::ShowNativeAd() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("showNativeAd");
    }
}

void AdsAndroid::ShowNativeAd(int adsPos) {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("showNativeAd", adsPos);
    }
}

void AdsAndroid::RemoveNativeAd() {
    if (JavaObject* java = javaClass.Get()) {
        java->CallStatic("removeNativeAd");
    }
}

}  // namespace OrvSDK
