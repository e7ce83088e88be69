#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace OrvSDK {

// How much of the simulated ads a desktop player sits through: none, a short stand-in, or the phone's full ads.
enum class AdsMode { Off, Short, Full };

// "off", "short" or "full"; none for anything else.
std::optional<AdsMode> ParseAdsMode(std::string_view text);
const char* AdsModeName(AdsMode mode);

// What the simulated plug-in answers on a desktop. Times are unscaled game seconds: ads play on over a paused game,
// and a headless run replays them exactly.
struct DesktopSDKSettings {
    std::string AppChannel = "desktop";  // a lower-cased channel containing "oppo" shows the more-games button
    std::string GameBanhao;              // licence number text shown on the home screen; none on a desktop
    int ABChannelId = 0;                 // 0 and 1: interstitial group A, 2: group B, any other: group C
    bool LocationInEea = false;
    int UnderAgeLimitLevel = 0;  // non-zero shows the age-notice button
    int OrganicInstall = 1;
    std::string LoginUserInfo = R"({"userId":"desktop","nickName":"Player"})";
    std::map<std::string, std::string> OnlineParams;
    bool PurchasesSucceed = true;

    float AdLoadSeconds = 1.0f;        // [>= 0] from the SDK start, and after each show, until the next ad is ready
    float VideoSeconds = 5.0f;         // [>= 0] a rewarded video plays this long, then rewards
    float InterstitialSeconds = 3.0f;  // [>= 0] an interstitial closes itself after this long
    float SplashSeconds = 2.0f;        // [>= 0] the start-up splash closes itself after this long
    float ResponseSeconds = 0.1f;      // [>= 0] delay of every other answer (show messages, login, purchases)

    // Key "ads". Off: no splash, no interstitial, a rewarded video rewards at once. Short: no splash, and every
    // other ad is over after at most ShortAdSeconds. Full: the times above.
    AdsMode Ads = AdsMode::Short;
    static constexpr float ShortAdSeconds = 1.0f;  // [Units: s]
    // An interstitial asked for while a match runs is not shown (the game hears nothing, as after a failed show).
    bool HoldInterstitialsInMatch = true;

    // How long an ad configured for `seconds` stays up under the ads mode.
    float ShownSeconds(float seconds) const;

    // Everything at once (on the next scheduler update), with the full ads' messages and pacing: headless autoplay
    // and tests.
    static DesktopSDKSettings Instant();

    // The fields of a JSON object by their names, over defaults. A value of the wrong type, or a negative time, is
    // logged and keeps its default; anything but an object keeps every default.
    static DesktopSDKSettings FromJson(const nlohmann::json& json, DesktopSDKSettings defaults);
    static DesktopSDKSettings FromJson(const nlohmann::json& json);
};

}  // namespace OrvSDK
