/*
 * Loads JSON dictionaries into a Localization and checks lookup, formatting, language selection
 * and the handling of bad input. A dictionary is one JSON object of key and text pairs, found
 * under a folder named after the current language. A load that can not be used reports a message
 * and adds nothing, while a single entry that is not text is only left out.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "platform/base/Log.h"
#include "platform/settings/Localization.h"

using platform::Language;
using platform::Localization;

TEST(Localization, GetStringFormatsOnlyWithArguments) {
    Localization loc;
    ASSERT_TRUE(loc.LoadDictionaryFromText(R"({"Success.Level": "Level {0}", "Time": "{0:00}:{1:00}"})").Ok);
    EXPECT_TRUE(loc.HasRawString("Success.Level"));
    EXPECT_EQ(loc.GetRawString("Success.Level"), "Level {0}");
    // Without arguments the text is returned unformatted, so the placeholder stays visible.
    EXPECT_EQ(loc.GetString("Success.Level"), "Level {0}");
    EXPECT_EQ(loc.GetString("Success.Level", 12), "Level 12");
    // The format 00 pads to two digits: 3 becomes 03 and 7 becomes 07.
    EXPECT_EQ(loc.GetString("Time", 3, 7), "03:07");
    EXPECT_FALSE(loc.HasRawString("Nope"));
    EXPECT_EQ(loc.GetRawString("Nope"), "<NoKey>Nope");
    // A missing key gives the marked key itself, with or without arguments, so a gap shows on
    // screen instead of failing.
    EXPECT_EQ(loc.GetString("Nope", 1), "<NoKey>Nope");
}

TEST(Localization, BadDictionariesFailWithAMessageAndAddNothing) {
    // Empty text and a cut-off object are not valid JSON. The array and the bare string are valid,
    // but have no keys and are refused too.
    for (const char* text : {"", "{\"a\": ", "[\"a\"]", "\"text\""}) {
        Localization loc;
        const auto result = loc.LoadDictionaryFromText(text, "Default.json");
        EXPECT_FALSE(result.Ok) << text;
        EXPECT_NE(result.Message.find("Default.json"), std::string::npos);
        EXPECT_EQ(loc.DictionaryCount(), 0);
    }
}

TEST(Localization, NonTextEntriesAreSkippedWithAWarning) {
    Localization loc;
    platform::LogCapture log;
    // The byte order mark must not break parsing. Both the number and the null are left out, so
    // one of the three entries remains and the load still succeeds.
    ASSERT_TRUE(loc.LoadDictionaryFromText("\xEF\xBB\xBF{\"a\": \"A\", \"b\": 3, \"c\": null}", "d").Ok);
    EXPECT_EQ(loc.DictionaryCount(), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "d: dictionary key 'b' does not hold a text; skipped."));
}

TEST(Localization, LoadsTheDictionaryOfTheCurrentLanguage) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Localization/ChineseSimplified");
    TempDir::Write(dir.Path() / "Localization/ChineseSimplified/Default.json", R"({"Player.Name": "你"})");
    Localization loc;
    loc.SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(loc.DictionaryPath(dir.Path(), "Default"), dir.Path() / "Localization/ChineseSimplified/Default.json");
    ASSERT_TRUE(loc.LoadDictionary(dir.Path(), "Default").Ok);
    EXPECT_EQ(loc.GetString("Player.Name"), "你");
    // No Thai folder was made, and the load fails instead of falling back to another language.
    loc.SetLanguage(Language::Thai);
    EXPECT_FALSE(loc.LoadDictionary(dir.Path(), "Default").Ok);
}

// Parsing takes short codes, region codes with a hyphen or an underscore, and language names in
// any case. Unknown text gives no value, and neither does "Unspecified", so callers never get it
// as a parsed language.
TEST(Localization, LanguageNamesAndCodes) {
    EXPECT_STREQ(platform::LanguageName(Language::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(platform::ParseLanguage("en"), Language::English);
    EXPECT_EQ(platform::ParseLanguage("zh"), Language::ChineseSimplified);
    EXPECT_EQ(platform::ParseLanguage("zh_CN"), Language::ChineseSimplified);
    EXPECT_EQ(platform::ParseLanguage("pt-BR"), Language::PortugueseBrazil);
    EXPECT_EQ(platform::ParseLanguage("english"), Language::English);
    EXPECT_EQ(platform::ParseLanguage("vi"), Language::Vietnamese);
    EXPECT_FALSE(platform::ParseLanguage("klingon").has_value());
    EXPECT_FALSE(platform::ParseLanguage("").has_value());
    EXPECT_FALSE(platform::ParseLanguage("Unspecified").has_value());
}

TEST(Localization, ShippedDictionariesLoad) {
    const std::filesystem::path assets = std::filesystem::path(ARENA_SOURCE_DIR) / "assets";
    for (Language language : {Language::English, Language::ChineseSimplified}) {
        Localization loc;
        loc.SetLanguage(language);
        if (!std::filesystem::exists(loc.DictionaryPath(assets, "Default"))) {
            // A language without a dictionary is passed over, so only files that exist are
            // checked.
            continue;
        }
        const auto result = loc.LoadDictionary(assets, "Default");
        EXPECT_TRUE(result.Ok) << result.Message;
        EXPECT_GT(loc.DictionaryCount(), 0);
    }
}
