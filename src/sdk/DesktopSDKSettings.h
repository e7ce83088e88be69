#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace OrvSDK {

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

    // Everything at once (on the next scheduler update): headless autoplay and tests.
    static DesktopSDKSettings Instant();

    // The fields of a JSON object by their names, over defaults. A value of the wrong type, or a negative time, is
    // logged and keeps its default; anything but an object keeps every default.
    static DesktopSDKSettings FromJson(const nlohmann::json& json, DesktopSDKSettings defaults);
    static DesktopSDKSettings FromJson(const nlohmann::json& json);
};

}  // namespace OrvSDK
