/*
 * Simulates the Java plug-in on a desktop. CallStatic looks a call up by name and signature in the
 * table filled by RegisterMethods, records it and runs its handler; answers that the device sends
 * as messages go through Post and the scheduler to Deliver, which hands them to m_Sink. One
 * overlay holds the full-screen ad being shown: ShowOverlay starts it, Tick counts it down and
 * FinishOverlay ends it, reports the result and loads the next ad. The ready flags link the two
 * halves, since showing an ad uses up its flag and a later load sets it again.
 */
#include "sdk/DesktopSDKPlugin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace OrvSDK {

namespace {

using Json = nlohmann::ordered_json;

// Sample arguments that describe parameter lists in RegisterMethods. Their types matter there; the
// handlers receive the caller's own arguments.
const JavaArg kBool{std::in_place_type<bool>, false};
const JavaArg kInt{std::in_place_type<int>, 0};
const JavaArg kString{std::in_place_type<std::string>};

const std::string& StringAt(const std::vector<JavaArg>& args, std::size_t i) {
    // Needs argument i to exist and hold a string. CallStatic ensures this by matching the
    // signature before it runs a handler.
    return std::get<std::string>(args[i]);
}

// Texts from the game may hold broken UTF-8; the message must still be sent, never throw.
std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CodeJson(const std::string& code) {
    Json json;
    // The code is sent as a JSON string, not a number: "0" gives {"code":"0"}.
    json["code"] = code;
    return ToText(json);
}

}  // namespace

DesktopSDKPlugin::DesktopSDKPlugin(platform::Scheduler& scheduler, DesktopSDKSettings settings)
    : m_Scheduler(scheduler), m_Settings(std::move(settings)) {
    // The table is filled before any call can arrive; its handlers capture this object.
    RegisterMethods();
}

DesktopSDKPlugin::~DesktopSDKPlugin() {
    // Pending delays capture this object, and each one is scheduled with it as owner, so stopping
    // them here keeps them from running after it is gone.
    m_Scheduler.StopAll(this);
}

IJavaBridge::ObjectId DesktopSDKPlugin::NewObject(const std::string& className) {
    if (className != ClassName) {
        platform::Log::Error("java.lang.ClassNotFoundException: {0}", className);
        // Zero tells the caller that no object was made. CallStatic refuses any id that is not in
        // m_Objects.
        return 0;
    }
    const ObjectId id = m_NextObject++;
    m_Objects[id] = className;
    return id;
}

void DesktopSDKPlugin::DeleteObject(ObjectId object) {
    m_Objects.erase(object);
}

// Checks the object first and the method second; a failure of either is logged and gives an empty
// value instead of throwing. The argument types and the expected result type must both match a
// registered signature.
JavaValue DesktopSDKPlugin::CallStatic(ObjectId object, const std::string& method, JavaType result,
                                       const std::vector<JavaArg>& args) {
    if (m_Objects.find(object) == m_Objects.end()) {
        platform::Log::Error("Java call {0} on a released object", method);
        return {};
    }
    const std::string signature = JavaSignature(result, args);
    const auto it = m_Methods.find(method + signature);
    if (it == m_Methods.end()) {
        platform::Log::Error("java.lang.NoSuchMethodError: {0}.{1}{2}", ClassName, method, signature);
        return {};
    }
    // Only calls that found their method are recorded, and the record is made before the handler
    // runs.
    m_Calls.push_back({method, args});
    return it->second(args);
}

void DesktopSDKPlugin::Register(const std::string& name, JavaType result, std::vector<JavaArg> shape, Method method) {
    // The signature is part of the key, so showInters with and without a slot are separate
    // entries. Registering the same name and signature again would replace the earlier handler.
    m_Methods[name + JavaSignature(result, shape)] = std::move(method);
}

// A method missing from this table ends in CallStatic's NoSuchMethodError branch, so each Java
// method the game calls needs an entry here, even when it does nothing.
void DesktopSDKPlugin::RegisterMethods() {
    // Shared by void methods with no effect on a desktop. Their calls still succeed and appear in
    // m_Calls.
    const auto none = [](const std::vector<JavaArg>&) { return JavaValue{}; };
    const auto text = [](std::string value) { return JavaValue{std::in_place_type<std::string>, std::move(value)}; };

    Register("initOrvSDK", JavaType::Void, {kBool, kBool, kBool, kBool, kBool}, [this](const auto& a) {
        // Of the five flags only the first, third and fourth are used: splash, interstitial and
        // video. Banners and native ads work here without being enabled.
        StartSDK(std::get<bool>(a[0]), std::get<bool>(a[2]), std::get<bool>(a[3]));
        return JavaValue{};
    });
    Register("onBackPressed", JavaType::Void, {}, [this](const auto&) {
        BackPressed();
        return JavaValue{};
    });
    Register("getAppChannel", JavaType::String, {}, [this, text](const auto&) { return text(m_Settings.AppChannel); });
    Register("getGameBanhao", JavaType::String, {}, [this, text](const auto&) { return text(m_Settings.GameBanhao); });
    Register("jumpToPrivacyPolicyView", JavaType::Void, {}, none);
    Register("jumpToUserAgreementView", JavaType::Void, {}, none);
    Register("showBanner", JavaType::Void, {kInt}, [this](const auto& a) {
        ShowBanner(std::get<int>(a[0]));
        return JavaValue{};
    });
    Register("hideBanner", JavaType::Void, {}, [this](const auto&) {
        HideBanner();
        return JavaValue{};
    });
    Register("showInters", JavaType::Void, {}, [this](const auto&) {
        ShowInterstitial({});
        return JavaValue{};
    });
    Register("showInters", JavaType::Void, {kString}, [this](const auto& a) {
        ShowInterstitial(StringAt(a, 0));
        return JavaValue{};
    });
    Register("setTimeInterval", JavaType::Void, {kInt}, [this](const auto& a) {
        m_InterstitialInterval = std::get<int>(a[0]);
        return JavaValue{};
    });
    Register("playVideoAds", JavaType::Void, {}, [this](const auto&) {
        PlayVideo();
        return JavaValue{};
    });
    // Reads the flag at the time of the call, so the answer changes as loads finish and ads are
    // shown.
    Register("isVideoReady", JavaType::Bool, {}, [this](const auto&) { return JavaValue{m_VideoReady}; });
    Register("isInterstitialReady", JavaType::Bool, {}, [this](const auto&) { return JavaValue{m_InterstitialReady}; });
    // Serves both overloads; the position passed to the second one has no effect.
    const auto native = [this](const auto&) {
        ShowNativeAd();
        return JavaValue{};
    };
    Register("showNativeAd", JavaType::Void, {}, native);
    Register("showNativeAd", JavaType::Void, {kInt}, native);
    Register("removeNativeAd", JavaType::Void, {}, [this](const auto&) {
        RemoveNativeAd();
        return JavaValue{};
    });

    Register("login", JavaType::Void, {}, [this](const auto&) {
        // The call itself returns nothing. The user info is copied into the delayed message, so
        // the answer holds the text as it was at the time of the call.
        Post("onLoginSuccessCallback", m_Settings.LoginUserInfo, m_Settings.ResponseSeconds);
        return JavaValue{};
    });
    Register("switchLogin", JavaType::Void, {}, [this](const auto&) {
        Post("onSwitchLoginSuccessCallback", m_Settings.LoginUserInfo, m_Settings.ResponseSeconds);
        return JavaValue{};
    });
    Register("getLoginUserInfo", JavaType::String, {},
             [this, text](const auto&) { return text(m_Settings.LoginUserInfo); });
    Register("overrideUserInfo", JavaType::Void, {}, none);
    Register("isLocationInEea", JavaType::Bool, {},
             [this](const auto&) { return JavaValue{m_Settings.LocationInEea}; });
    Register("showGDPRDialogInGame", JavaType::Void, {}, none);
    Register("jumpLeisureSubject", JavaType::Void, {}, none);
    // No word list on a desktop: every text passes.
    Register("checkSensitiveWord", JavaType::String, {kString}, [text](const auto& a) { return text(StringAt(a, 0)); });
    Register("getOnlineParamByKey", JavaType::String, {kString}, [this, text](const auto& a) {
        const auto it = m_Settings.OnlineParams.find(StringAt(a, 0));
        // An unknown key gives an empty string rather than an error.
        return text(it != m_Settings.OnlineParams.end() ? it->second : std::string());
    });
    Register("goEvaluate", JavaType::Void, {}, none);
    Register("goFeedBack", JavaType::Void, {}, none);
    Register("getOrganicInstall", JavaType::Int, {},
             [this](const auto&) { return JavaValue{m_Settings.OrganicInstall}; });
    Register("getABChannelId", JavaType::Int, {}, [this](const auto&) { return JavaValue{m_Settings.ABChannelId}; });
    Register("onEvent", JavaType::Void, {kString, kString, kInt}, none);
    Register("onEventOnlyOnce", JavaType::Void, {kString, kString, kInt}, none);
    Register("onDuration", JavaType::Void, {kString, kString, kInt}, none);
    Register("onNewEvent", JavaType::Void, {kString, kString}, none);
    Register("onNewEventOnlyOnce", JavaType::Void, {kString, kString}, none);
    Register("showEligibleAgeAlertStatic", JavaType::Void, {}, none);
    Register("getUnderAgeLimitLevelStatic", JavaType::Int, {},
             [this](const auto&) { return JavaValue{m_Settings.UnderAgeLimitLevel}; });
    Register("flushCurrentUserInfo", JavaType::Void, {kString}, none);

    Register("buyProduct", JavaType::Void, {kString, kString}, [this](const auto& a) {
        // The second string takes no part in the simulated purchase.
        BuyProduct(StringAt(a, 0));
        return JavaValue{};
    });
    // Reports success whatever order text is passed in.
    Register("notifyProductResult", JavaType::Void, {kString}, [this](const auto&) {
        Json json;
        json["code"] = "0";
        json["errorCode"] = "";
        json["errorMsg"] = "";
        Post("onNotifyResultCallback", ToText(json), m_Settings.ResponseSeconds);
        return JavaValue{};
    });
    Register("getFailedOrders", JavaType::Void, {}, [this](const auto&) {
        Json json;
        json["code"] = "0";
        // An explicit array makes the empty list read as [] in the message; a default Json value
        // would be written as null.
        json["FailedOrderList"] = Json::array();
        Post("getFailedOrdersByPlatCallback", ToText(json), m_Settings.ResponseSeconds);
        return JavaValue{};
    });
}

// Takes a handler name and a finished JSON text. Negative delays count as zero, and both strings
// are captured by value because the caller's are gone when the delay ends.
void DesktopSDKPlugin::Post(const std::string& handler, const std::string& json, float seconds) {
    // Never inside the game's call: the device answers on a later frame too.
    m_Scheduler.Delay(
        this, std::max(0.0f, seconds), [this, handler, json] { Deliver(handler, json); }, true);
}

void DesktopSDKPlugin::PostCode(const std::string& handler, const std::string& code, float seconds) {
    Post(handler, CodeJson(code), seconds);
}

void DesktopSDKPlugin::Deliver(const std::string& handler, const std::string& json) {
    // The receiver is looked up on delivery, not when the message is posted, so one set in between
    // still gets it. Without one the message is dropped, not queued.
    if (!m_Sink) {
        platform::Log::Warning("SendMessage {0} has no receiver!", handler);
        return;
    }
    m_Sink(handler, json);
}

// May be called again: ads that are ready or loading are not loaded twice, and a splash does not
// replace an ad already on screen. The enabled flags must be set before the loads, which return at
// once for a disabled kind.
void DesktopSDKPlugin::StartSDK(bool splash, bool interstitial, bool video) {
    m_Started = true;
    m_VideoEnabled = video;
    m_InterstitialEnabled = interstitial;
    if (video && !m_VideoReady) {
        LoadVideo();
    }
    if (interstitial && !m_InterstitialReady) {
        LoadInterstitial();
    }
    // A desktop player is not kept waiting on every launch: only the full ads have a splash.
    if (splash && m_Settings.Ads != AdsMode::Full) {
        platform::Log::Info("No splash ad: ads are '{0}'.", AdsModeName(m_Settings.Ads));
    } else if (splash && !m_Overlay.IsShowing()) {
        ShowOverlay(DesktopAdKind::Splash, m_Settings.SplashSeconds);
        PostCode("onSplashShowCallback", "0", 0.0f);
    }
}

void DesktopSDKPlugin::LoadVideo() {
    // Keeps at most one video load pending. FinishOverlay calls this too, so the enabled flag has
    // to be tested here and not just in StartSDK.
    if (!m_VideoEnabled || m_Scheduler.IsPending(m_VideoLoad)) {
        return;
    }
    // The load always succeeds: the flag turns true when the delay ends, and no message announces
    // it. The game finds out through isVideoReady.
    m_VideoLoad = m_Scheduler.Delay(
        this, std::max(0.0f, m_Settings.AdLoadSeconds), [this] { m_VideoReady = true; }, true);
}

void DesktopSDKPlugin::LoadInterstitial() {
    // Same rule as for videos, with a flag and a pending load of its own, so the two kinds load
    // independently.
    if (!m_InterstitialEnabled || m_Scheduler.IsPending(m_InterstitialLoad)) {
        return;
    }
    m_InterstitialLoad = m_Scheduler.Delay(
        this, std::max(0.0f, m_Settings.AdLoadSeconds), [this] { m_InterstitialReady = true; }, true);
}

// Callers check IsShowing first. Starting a second overlay over a running one would leave two
// countdowns working on the same SecondsLeft.
void DesktopSDKPlugin::ShowOverlay(DesktopAdKind kind, float seconds, std::string slotId) {
    m_Overlay.Kind = kind;
    m_Overlay.TotalSeconds = std::max(0.0f, seconds);
    m_Overlay.SecondsLeft = m_Overlay.TotalSeconds;
    m_Overlay.SlotId = std::move(slotId);
    Tick();
}

// Counts down in whole seconds so the overlay can show the time left without a clock of its own.
void DesktopSDKPlugin::Tick() {
    // The last step is the remainder: 2.5 seconds run as steps of 1, 1 and 0.5, leaving 1.5, 0.5
    // and 0. A length of zero still goes through the scheduler once before the ad ends.
    const float step = std::min(1.0f, m_Overlay.SecondsLeft);
    m_OverlayStep = m_Scheduler.Delay(
        this, step,
        [this, step] {
            // This step has already fired, so its handle is cleared first; otherwise FinishOverlay
            // would try to cancel it.
            m_OverlayStep = 0;
            m_Overlay.SecondsLeft = std::max(0.0f, m_Overlay.SecondsLeft - step);
            if (m_Overlay.SecondsLeft <= 0.0f) {
                FinishOverlay(false);
            } else {
                Tick();
            }
        },
        true);
}

// The single way out for an ad, whether its time ran out (byPlayer false) or the player closed it
// (byPlayer true).
void DesktopSDKPlugin::FinishOverlay(bool byPlayer) {
    if (m_OverlayStep != 0) {
        // When the player closes the ad a step is still pending. Left running, it would later
        // count down or finish whichever ad is showing by then.
        m_Scheduler.Cancel(m_OverlayStep);
        m_OverlayStep = 0;
    }
    const DesktopAdKind kind = m_Overlay.Kind;
    // The kind is saved before the reset, since the switch below needs it. The overlay is already
    // free when the messages are delivered, so a receiver may ask for the next ad right away.
    m_Overlay = DesktopAdOverlay{};
    switch (kind) {
        case DesktopAdKind::RewardedVideo:
            // Only a video that ran to its end reports the rewarded code. The ready flag was
            // cleared when the video started, so another one needs the load below to finish first.
            PostCode("onVideoRewardedCallback", byPlayer ? VideoClosedEarlyCode : VideoRewardedCode, 0.0f);
            LoadVideo();
            break;
        case DesktopAdKind::Interstitial:
            PostCode("onInterstitialCloseCallback", "0", 0.0f);
            LoadInterstitial();
            break;
        case DesktopAdKind::Splash:
            PostCode("onSplashCloseCallback", "0", 0.0f);
            break;
        case DesktopAdKind::None:
            break;
    }
}

void DesktopSDKPlugin::CloseShowingAd() {
    // Without this check a close with nothing showing would still run FinishOverlay.
    if (m_Overlay.IsShowing()) {
        FinishOverlay(true);
    }
}

void DesktopSDKPlugin::ClickShowingAd() {
    // A click only sends a message; the ad stays up and its countdown goes on. Clicking a rewarded
    // video sends nothing.
    switch (m_Overlay.Kind) {
        case DesktopAdKind::Interstitial:
            PostCode("onInterstitialClickCallback", "0", 0.0f);
            break;
        case DesktopAdKind::Splash:
            PostCode("onSplashClickCallback", "0", 0.0f);
            break;
        default:
            break;
    }
}

void DesktopSDKPlugin::PlayVideo() {
    // One full-screen ad at a time. A refused video is still answered: its caller waits for the result.
    if (m_Overlay.IsShowing() || !m_VideoReady) {
        PostCode("onVideoRewardedCallback", VideoNotReadyCode, m_Settings.ResponseSeconds);
        return;
    }
    // The player asked for the reward; with no ads there is nothing to sit through first.
    if (m_Settings.Ads == AdsMode::Off) {
        // Comes after the readiness check, so even with ads off the first video must have loaded.
        // The ready flag is left set, and the next request is rewarded as well.
        PostCode("onVideoRewardedCallback", VideoRewardedCode, m_Settings.ResponseSeconds);
        return;
    }
    // Cleared as the ad starts, so isVideoReady reads false until the load that follows the ad is
    // done.
    m_VideoReady = false;
    ShowOverlay(DesktopAdKind::RewardedVideo, m_Settings.ShownSeconds(m_Settings.VideoSeconds));
}

void DesktopSDKPlugin::ShowInterstitial(std::string slotId) {
    // A failed show sends nothing, as the device's networks do.
    if (m_Overlay.IsShowing() || !m_InterstitialReady || m_Settings.Ads == AdsMode::Off) {
        return;
    }
    // Dropped, not kept for later: a late one would cover whatever screen came after, and the game already paces
    // its next one from its own counts.
    if (m_Settings.HoldInterstitialsInMatch && m_MatchRunning && m_MatchRunning()) {
        platform::Log::Info("Interstitial '{0}' not shown: a match is running.", slotId);
        return;
    }
    m_InterstitialReady = false;
    ShowOverlay(DesktopAdKind::Interstitial, m_Settings.ShownSeconds(m_Settings.InterstitialSeconds),
                std::move(slotId));
    // Posted with no delay, but still through the scheduler, so showInters returns before the game
    // hears of it.
    PostCode("onInterstitialShowCallback", "0", 0.0f);
}

void DesktopSDKPlugin::ShowBanner(int pos) {
    // Calling this while a banner is up moves it to the new position and sends the show message
    // again.
    m_BannerVisible = true;
    m_BannerPos = pos;
    PostCode("onBannerShowCallback", "0", m_Settings.ResponseSeconds);
}

void DesktopSDKPlugin::HideBanner() {
    // Hiding twice sends a single close message.
    if (!m_BannerVisible) {
        return;
    }
    m_BannerVisible = false;
    PostCode("onBannerCloseCallback", "0", 0.0f);
}

void DesktopSDKPlugin::ShowNativeAd() {
    m_NativeVisible = true;
    // Two messages answer one call: the ad was received, then it is shown. Both have the same
    // delay.
    PostCode("onReceiveNativeAdSuccessCallback", "0", m_Settings.ResponseSeconds);
    PostCode("onShowNativeAdCallback", "0", m_Settings.ResponseSeconds);
}

void DesktopSDKPlugin::RemoveNativeAd() {
    // As with the banner, a close message is sent only if an ad was visible.
    if (!m_NativeVisible) {
        return;
    }
    m_NativeVisible = false;
    PostCode("onNativeAdCloseCallback", "0", 0.0f);
}

void DesktopSDKPlugin::BackPressed() {
    // The back key closes a showing ad first, as on a phone.
    if (m_Overlay.IsShowing()) {
        // This counts as a close by the player, so backing out of a rewarded video gives the
        // closed-early code. The game does not get onBackPressedCallback for that press.
        CloseShowingAd();
        return;
    }
    PostCode("onBackPressedCallback", "0", 0.0f);
}

void DesktopSDKPlugin::BuyProduct(const std::string& productId) {
    // Counts declined purchases too, so order numbers stay unique but may skip. With the count at
    // 2 before the call, a successful purchase becomes "desktop-3".
    ++m_OrderCount;
    Json json;
    if (m_Settings.PurchasesSucceed) {
        json["code"] = "0";
        json["orvOrderNo"] = "desktop-" + std::to_string(m_OrderCount);
        json["errorCode"] = "";
        json["errorMsg"] = "";
    } else {
        json["code"] = "-1";
        // A declined purchase has no order number, but the field is still present, so both
        // outcomes carry the same set of keys.
        json["orvOrderNo"] = "";
        json["errorCode"] = "1";
        json["errorMsg"] = "purchase declined";
    }
    // Sent back for both outcomes, so the game can match the answer to the product it asked for.
    json["prodId"] = productId;
    Post("onPayResultCallback", ToText(json), m_Settings.ResponseSeconds);
}

}  // namespace OrvSDK
