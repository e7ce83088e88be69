/*
 * Converts the comfort choices to a JSON object and back. Writing puts out every field under a
 * fixed key; reading starts from the caller's defaults and overwrites a field only when its stored
 * value passes that field's check. One bad entry therefore costs only itself, and the rest are
 * still read. The key names and the words for stick and language appear in both directions and
 * must stay the same in both.
 */
#include "user/ComfortSettingsJson.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"

namespace arena {

namespace {

const char* StickName(StickMode mode) {
    return mode == StickMode::Fixed ? "fixed" : "floating";
}

const char* LanguageCode(platform::Language language) {
    return language == platform::Language::ChineseSimplified ? "zh" : "en";
}

// Only logs; the default survives because the caller leaves its field untouched.
void ReportBad(const std::string& key, const nlohmann::json& value, const std::string& expected,
               const std::string& fallback) {
    platform::Log::Warning("Comfort setting '{0}' holds {1}, not {2}; the default {3} is used.", key, value.dump(),
                           expected, fallback);
}

// On entry out still holds the default, which is why the warning can print it as the fallback.
void ReadBool(const nlohmann::json& value, const std::string& key, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
    } else {
        ReportBad(key, value, "true or false", out ? "true" : "false");
    }
}

}  // namespace

nlohmann::json ComfortSettingsToJson(const ComfortSettings& settings) {
    // The frame cap is stored as its enumerator's value, so Fps60 is written as 60 and Unlimited
    // as 0. Renumbering FrameCap would change the meaning of files already saved.
    return nlohmann::json{
        {"leftHanded", settings.LeftHanded},
        {"stick", StickName(settings.Stick)},
        {"deadZone", settings.DeadZone},
        {"textSize", settings.TextSize},
        {"reducedMotion", settings.ReducedMotion},
        {"frameCap", static_cast<int>(settings.Cap)},
        {"vsync", settings.Vsync},
        {"colourBlind", settings.ColourBlindPalette},
        {"language", LanguageCode(settings.Language)},
    };
}

ComfortSettings ComfortSettingsFromJson(const nlohmann::json& json, const ComfortSettings& defaults) {
    // Starting from the defaults is what gives a missing key its value, since the loop visits only
    // keys that are present.
    ComfortSettings out = defaults;
    if (!json.is_object()) {
        platform::Log::Warning("Comfort settings hold {0}, not an object; the defaults are used.", json.dump());
        return out;
    }
    for (const auto& [key, value] : json.items()) {
        if (key == "leftHanded") {
            ReadBool(value, key, out.LeftHanded);
        } else if (key == "reducedMotion") {
            ReadBool(value, key, out.ReducedMotion);
        } else if (key == "vsync") {
            ReadBool(value, key, out.Vsync);
        } else if (key == "colourBlind") {
            ReadBool(value, key, out.ColourBlindPalette);
        } else if (key == "stick") {
            // Comparing a JSON value with a string is just false for a number, null or object, so
            // no type check is needed first.
            if (value == "floating" || value == "fixed") {
                out.Stick = value == "fixed" ? StickMode::Fixed : StickMode::Floating;
            } else {
                ReportBad(key, value, "\"floating\" or \"fixed\"", StickName(out.Stick));
            }
        } else if (key == "deadZone") {
            // is_number must come first, because get<double> throws on a value that is not a
            // number. Both ends are allowed: 0 and 0.5 pass, 0.51 is reported.
            const bool ok = value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0 &&
                            value.get<double>() <= ComfortSettings::MaxDeadZone;
            if (ok) {
                out.DeadZone = value.get<float>();
            } else {
                ReportBad(key, value, "a number within 0..0.5", std::to_string(out.DeadZone));
            }
        } else if (key == "textSize") {
            // JSON numbers compare by value, so 125.0 passes as 125, while the string "125" does
            // not.
            if (value == 100 || value == 125 || value == 150) {
                out.TextSize = value.get<int>();
            } else {
                ReportBad(key, value, "100, 125 or 150", std::to_string(out.TextSize));
            }
        } else if (key == "frameCap") {
            if (value == 30 || value == 60 || value == 0) {
                // The check above lets through only the three enumerator values, so the cast gives
                // a named FrameCap. A new cap has to be added to both the enum and that check.
                out.Cap = static_cast<FrameCap>(value.get<int>());
            } else {
                ReportBad(key, value, "30, 60 or 0 (no cap)", std::to_string(static_cast<int>(out.Cap)));
            }
        } else if (key == "language") {
            if (value == "en" || value == "zh") {
                out.Language = value == "zh" ? platform::Language::ChineseSimplified : platform::Language::English;
            } else {
                ReportBad(key, value, "\"en\" or \"zh\"", LanguageCode(out.Language));
            }
        } else {
            // Nothing of an unknown key reaches the result, so it disappears from the store the
            // next time the settings are written.
            platform::Log::Warning("Comfort setting '{0}' is not one the game knows; it is dropped.", key);
        }
    }
    return out;
}

}  // namespace arena
