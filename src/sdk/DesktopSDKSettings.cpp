/*
 * Turns a JSON object into the settings of the simulated plug-in and works out how long its ads
 * stay up. FromJson starts from a set of defaults and overwrites it key by key through the Read
 * overloads and ReadSeconds, which leave their target alone unless the value passes their check.
 * ShownSeconds later applies the chosen ads mode to a configured time. Instant skips JSON and
 * builds its settings directly.
 */
#include "sdk/DesktopSDKSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace OrvSDK {

namespace {

void Ignored(const std::string& key, std::string_view why) {
    platform::Log::Warning("desktop SDK setting {0} ignored: {1}", key, why);
}

// A missing key returns silently and a wrong type is logged; either way out keeps what the caller
// put there, which is how defaults survive.
void Read(const nlohmann::json& json, const std::string& key, std::string& out) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return;
    }
    if (!it->is_string()) {
        Ignored(key, "not a string");
        return;
    }
    out = it->get<std::string>();
}

// Takes only a JSON true or false: the number 1 is logged and ignored.
void Read(const nlohmann::json& json, const std::string& key, bool& out) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return;
    }
    if (!it->is_boolean()) {
        Ignored(key, "not a boolean");
        return;
    }
    out = it->get<bool>();
}

void Read(const nlohmann::json& json, const std::string& key, int& out) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return;
    }
    bool fits = false;
    // Unsigned values are tested first because is_number_integer is true for them too. Read as
    // int64, 18446744073709551615 would become -1 and pass the signed range check below. A number
    // with a fraction part, even 3.0, matches neither branch and is ignored.
    if (it->is_number_unsigned()) {
        fits = it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    } else if (it->is_number_integer()) {
        const std::int64_t value = it->get<std::int64_t>();
        fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    if (!fits) {
        Ignored(key, "not an int");
        return;
    }
    out = static_cast<int>(it->get<std::int64_t>());
}

void ReadSeconds(const nlohmann::json& json, const std::string& key, float& out) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return;
    }
    // Written as a negated >= so that NaN, which fails every comparison, is refused too. Both 0
    // and 3600 are accepted.
    if (!it->is_number() || !(it->get<double>() >= 0.0) || it->get<double>() > 3600.0) {
        Ignored(key, "not a time of 0 to 3600 seconds");
        return;
    }
    out = it->get<float>();
}

}  // namespace

// The match is exact and case-sensitive, so "Off" gives nullopt and FromJson then keeps the mode
// it already had.
std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "off") {
        return AdsMode::Off;
    }
    if (text == "short") {
        return AdsMode::Short;
    }
    if (text == "full") {
        return AdsMode::Full;
    }
    return std::nullopt;
}

const char* AdsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Off:
            return "off";
        case AdsMode::Short:
            return "short";
        case AdsMode::Full:
            return "full";
    }
    // Reached only by a value outside the three enumerators.
    return "full";
}

// Short caps a time but never lengthens it: 5 seconds become 1, while 0.5 stays 0.5.
float DesktopSDKSettings::ShownSeconds(float seconds) const {
    switch (Ads) {
        case AdsMode::Off:
            return 0.0f;
        case AdsMode::Short:
            return std::min(seconds, ShortAdSeconds);
        case AdsMode::Full:
            break;
    }
    return seconds;
}

DesktopSDKSettings DesktopSDKSettings::Instant() {
    DesktopSDKSettings settings;
    settings.AdLoadSeconds = 0.0f;
    settings.VideoSeconds = 0.0f;
    settings.InterstitialSeconds = 0.0f;
    settings.SplashSeconds = 0.0f;
    settings.ResponseSeconds = 0.0f;
    // Full returns the zero times unchanged through ShownSeconds and keeps the splash and
    // interstitials, which Off would drop.
    settings.Ads = AdsMode::Full;
    settings.HoldInterstitialsInMatch = false;
    return settings;
}

DesktopSDKSettings DesktopSDKSettings::FromJson(const nlohmann::json& json) {
    return FromJson(json, DesktopSDKSettings{});
}

DesktopSDKSettings DesktopSDKSettings::FromJson(const nlohmann::json& json, DesktopSDKSettings defaults) {
    // Works on its own copy of the defaults, and each key is checked separately, so one bad value
    // does not cost the others. Keys not looked up here are passed over without a log line.
    DesktopSDKSettings s = std::move(defaults);
    if (!json.is_object()) {
        platform::Log::Warning("desktop SDK settings are not a JSON object; defaults kept");
        return s;
    }
    Read(json, "AppChannel", s.AppChannel);
    Read(json, "GameBanhao", s.GameBanhao);
    Read(json, "ABChannelId", s.ABChannelId);
    Read(json, "LocationInEea", s.LocationInEea);
    Read(json, "UnderAgeLimitLevel", s.UnderAgeLimitLevel);
    Read(json, "OrganicInstall", s.OrganicInstall);
    Read(json, "LoginUserInfo", s.LoginUserInfo);
    Read(json, "PurchasesSucceed", s.PurchasesSucceed);
    ReadSeconds(json, "AdLoadSeconds", s.AdLoadSeconds);
    ReadSeconds(json, "VideoSeconds", s.VideoSeconds);
    ReadSeconds(json, "InterstitialSeconds", s.InterstitialSeconds);
    ReadSeconds(json, "SplashSeconds", s.SplashSeconds);
    ReadSeconds(json, "ResponseSeconds", s.ResponseSeconds);
    if (const auto it = json.find("ads"); it != json.end()) {
        const std::optional<AdsMode> mode = it->is_string() ? ParseAdsMode(it->get<std::string>()) : std::nullopt;
        if (mode) {
            s.Ads = *mode;
        } else {
            Ignored("ads", "not \"off\", \"short\" or \"full\"");
        }
    }
    Read(json, "HoldInterstitialsInMatch", s.HoldInterstitialsInMatch);
    if (const auto it = json.find("OnlineParams"); it != json.end()) {
        if (!it->is_object()) {
            Ignored("OnlineParams", "not an object");
        } else {
            for (const auto& [key, value] : it->items()) {
                if (value.is_string()) {
                    // Merges into the defaults: a key given here replaces the entry of that name,
                    // and entries the JSON does not mention stay.
                    s.OnlineParams[key] = value.get<std::string>();
                } else {
                    Ignored("OnlineParams." + key, "not a string");
                }
            }
        }
    }
    return s;
}

}  // namespace OrvSDK
