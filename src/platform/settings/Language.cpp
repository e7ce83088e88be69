/*
 * Maps languages to their names and recognises a language from a name or short code, both through
 * one constant table. ParseLanguage brings its input to lower case with '-' separators before
 * comparing, so "zh_TW" becomes "zh-tw" and gives ChineseTraditional. The whole text must match:
 * "en-au" is not in the table and gives nothing, with no fallback to "en".
 */
#include "platform/settings/Language.h"

#include <array>
#include <string>

namespace platform {

namespace {

struct LanguageInfo {
    Language Value;
    const char* Name;
    std::array<const char*, 3> Codes;
};

// Codes are compared exactly as written here, so a new one must be in lower case with '-'. Unused
// slots stay nullptr and are skipped.
constexpr std::array<LanguageInfo, 9> Languages = {{
    {Language::Unspecified, "Unspecified", {nullptr, nullptr, nullptr}},
    {Language::English, "English", {"en", "en-us", "en-gb"}},
    {Language::ChineseSimplified, "ChineseSimplified", {"zh", "zh-cn", "zh-hans"}},
    {Language::ChineseTraditional, "ChineseTraditional", {"zh-tw", "zh-hant", "zh-hk"}},
    {Language::PortuguesePortugal, "PortuguesePortugal", {"pt", "pt-pt", nullptr}},
    {Language::PortugueseBrazil, "PortugueseBrazil", {"pt-br", nullptr, nullptr}},
    {Language::Spanish, "Spanish", {"es", "es-es", nullptr}},
    {Language::Thai, "Thai", {"th", "th-th", nullptr}},
    {Language::Vietnamese, "Vietnamese", {"vi", "vi-vn", nullptr}},
}};

std::string Normalise(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '_') {
            c = '-';
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        result.push_back(c);
    }
    return result;
}

}  // namespace

const char* LanguageName(Language language) {
    for (const LanguageInfo& info : Languages) {
        if (info.Value == language) {
            return info.Name;
        }
    }
    return "Unspecified";
}

std::optional<Language> ParseLanguage(std::string_view text) {
    const std::string wanted = Normalise(text);
    if (wanted.empty()) {
        return std::nullopt;
    }
    for (const LanguageInfo& info : Languages) {
        // The name "Unspecified" is not accepted as input; it gives nullopt like an unknown text.
        if (info.Value != Language::Unspecified && Normalise(info.Name) == wanted) {
            return info.Value;
        }
        for (const char* code : info.Codes) {
            if (code != nullptr && wanted == code) {
                return info.Value;
            }
        }
    }
    return std::nullopt;
}

}  // namespace platform
