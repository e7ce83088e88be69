#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The languages the game knows. The dictionary folder of a language is its name (assets/Localization/<Name>/).
enum class Language {
    Unspecified = 0,
    English,
    ChineseSimplified,
    ChineseTraditional,
    PortuguesePortugal,
    PortugueseBrazil,
    Spanish,
    Thai,
    Vietnamese,
};

// "English", "ChineseSimplified", ...; "Unspecified" for Unspecified.
const char* LanguageName(Language language);
// Accepts the names above (any case) and short codes: "en", "zh"/"zh-CN"/"zh-Hans", "zh-TW"/"zh-Hant", "pt"/"pt-PT",
// "pt-BR", "es", "th", "vi" ('_' works as well as '-').
std::optional<Language> ParseLanguage(std::string_view text);

}  // namespace platform
