/*
 * Puts one interface in front of an exchangeable ad helper. Calls go on to the helper; for videos,
 * interstitials and native ads the caller's callbacks are first wrapped, so that the caller is
 * told and an ad event is fired for the rest of the game. Banner and splash callbacks are handed
 * over as they are. MuteSound combines a temporary mute with the player's stored sound settings.
 */
#include "ads/AdComponent.h"

#include "ads/KivADEvent.h"
#include "ads/OrvADHelper.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"

namespace arena {

// A helper exists from the start and UseHelper ignores null, which is why the methods below call
// it without a check.
AdComponent::AdComponent() : helper(std::make_unique<OrvADHelper>()) {}

AdComponent::~AdComponent() {
    // Clears the global pointer only while it still names this component, so a successor's
    // registration survives.
    if (GameEntry::AD == this) {
        GameEntry::AD = nullptr;
    }
}

void AdComponent::UseHelper(std::unique_ptr<DefaultADHelper> replacement) {
    if (replacement != nullptr) {
        // The previous helper is destroyed here, so nothing may still rely on it, and the new one
        // gets no Init call from this method.
        helper = std::move(replacement);
    }
}

void AdComponent::Init() {
    helper->Init();
}

bool AdComponent::IsVideoReady() {
    return helper->IsVideoReady();
}

bool AdComponent::IsInterstitialReady() {
    return helper->IsInterstitialReady();
}

void AdComponent::SetIntervalOfInterstitial(int seconds) {
    helper->SetIntervalOfInterstitial(seconds);
}

bool AdComponent::PlayVideo(const ADResultCallbacks& callbacks, const std::string& scene) {
    // When no video is ready, none of the caller's callbacks run: the caller learns it from the
    // false result, other listeners from the event.
    if (!helper->IsVideoReady()) {
        KivADEvent::Fire(this, KivADType::RewardedVideo, KivADAction::FailedShow, ADResult(-1, "", -1), scene);
        return false;
    }
    ADResultCallbacks wrapped;
    wrapped.onShowCallback = [show = callbacks.onShowCallback](const ADResult& r) { ADResultCallbacks::Call(show, r); };
    wrapped.onClickCallback = [click = callbacks.onClickCallback](const ADResult& r) {
        ADResultCallbacks::Call(click, r);
    };
    // The order matters: sound returns to the stored settings first, then the caller is told, then
    // the events follow. Code 0 fires RewardReceived and then Close; any other code fires Close
    // alone.
    wrapped.onCloseCallback = [this, close = callbacks.onCloseCallback, scene](const ADResult& r) {
        MuteSound(false);
        ADResultCallbacks::Call(close, r);
        if (r.Code == 0) {
            KivADEvent::Fire(this, KivADType::RewardedVideo, KivADAction::RewardReceived, r, scene);
        }
        KivADEvent::Fire(this, KivADType::RewardedVideo, KivADAction::Close, r, scene);
    };
    helper->ShowVideo(wrapped, scene);
    return true;
}

void AdComponent::ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& scene) {
    // Builds a callback that logs, tells the caller and then fires the event. It copies the
    // callback and the scene because the ad reports after this method has returned, when the
    // caller's bundle may be gone. It also holds this, so the component must outlive the ad.
    const auto wrap = [this, scene](ADResultCallback callback, const char* logText, KivADAction action) {
        return [this, scene, callback = std::move(callback), logText, action](const ADResult& r) {
            platform::Log::Info(logText);
            ADResultCallbacks::Call(callback, r);
            // Fired even when the caller left the callback empty, since Call simply skips an empty
            // one.
            KivADEvent::Fire(this, KivADType::Interstitial, action, r, scene);
        };
    };
    ADResultCallbacks wrapped;
    wrapped.onShowCallback = wrap(callbacks.onShowCallback, "ShowInterstitial=====show", KivADAction::Show);
    wrapped.onCloseCallback = wrap(callbacks.onCloseCallback, "ShowInterstitial=====close", KivADAction::Close);
    wrapped.onClickCallback = wrap(callbacks.onClickCallback, "ShowInterstitial=====click", KivADAction::Clicked);
    helper->ShowInterstitial(wrapped, scene);
}

void AdComponent::ShowBanner(ADBannerPlace place, const ADResultCallbacks& callbacks, const std::string& scene) {
    helper->ShowBanner(place, callbacks, scene);
}

void AdComponent::HideBanner() {
    helper->HideBanner();
}

void AdComponent::ShowNativeAd(const ADResultCallbacks& callbacks, int adsPos) {
    const auto wrap = [this](ADResultCallback callback, const char* logText, KivADAction action) {
        return [this, callback = std::move(callback), logText, action](const ADResult& r) {
            platform::Log::Info(logText);
            ADResultCallbacks::Call(callback, r);
            KivADEvent::Fire(this, KivADType::Interstitial, action, r, "");
        };
    };
    // The two receive results are logged and passed on without an event; only show, close and
    // click fire one. Nothing of the component is captured here.
    const auto forward = [](ADResultCallback callback, const char* logText) {
        return [callback = std::move(callback), logText](const ADResult& r) {
            platform::Log::Info(logText);
            ADResultCallbacks::Call(callback, r);
        };
    };
    ADResultCallbacks wrapped;
    wrapped.onShowCallback = wrap(callbacks.onShowCallback, "NativeAd=====show", KivADAction::Show);
    wrapped.onCloseCallback = wrap(callbacks.onCloseCallback, "NativeAd=====close", KivADAction::Close);
    wrapped.onClickCallback = wrap(callbacks.onClickCallback, "NativeAd=====click", KivADAction::Clicked);
    wrapped.onReceiveSuccessCallback = forward(callbacks.onReceiveSuccessCallback, "NativeAd=====receivesuccess");
    wrapped.onReceiveFailedCallback = forward(callbacks.onReceiveFailedCallback, "NativeAd=====receivefail");
    helper->ShowNativeAd(wrapped, adsPos);
}

void AdComponent::RemoveNativeAd() {
    helper->RemoveNativeAd();
}

void AdComponent::ShowSplash(const ADResultCallbacks& callbacks, const std::string& scene) {
    helper->ShowSplash(callbacks, scene);
}

// A group is silent if either the ad or the player wants it so. With music muted in the settings,
// MuteSound(false) leaves "Music" muted and frees only the groups the player has on.
void AdComponent::MuteSound(bool mute) {
    platform::SoundManager* sound = GameEntry::Sound;
    const platform::SettingsStore* settings = GameEntry::Setting;
    // A key that was never saved counts as not muted.
    const auto stored = [&](const char* key) { return settings->GetBool(key, false); };
    sound->SetGroupMute("Music", mute || stored(MusicMutedKey));
    sound->SetGroupMute("Sound", mute || stored(SoundMutedKey));
    sound->SetGroupMute("UISound", mute || stored(UISoundMutedKey));
}

}  // namespace arena
