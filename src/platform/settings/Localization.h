#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/Format.h"
#include "platform/settings/Language.h"
#include "platform/settings/LoadResult.h"

namespace platform {

// The text dictionary of the current language: key -> raw string; texts are game format strings ("{0}", "{0:00}").
class Localization {
public:
    Language GetLanguage() const { return m_Language; }
    void SetLanguage(Language language) { m_Language = language; }

    // assets/Localization/<LanguageName>/<dictionaryName>.json for the current language.
    std::filesystem::path DictionaryPath(const std::filesystem::path& assetsRoot,
                                         std::string_view dictionaryName) const;

    // Adds the entries of a JSON object of strings. Text that is not such an object fails the load and adds nothing;
    // an entry whose value is not a string is skipped with a warning naming the key.
    LoadResult LoadDictionaryFromText(std::string_view json, std::string_view sourceName = "text");
    LoadResult LoadDictionaryFromFile(const std::filesystem::path& path);
    // The dictionary of the current language under assetsRoot.
    LoadResult LoadDictionary(const std::filesystem::path& assetsRoot, std::string_view dictionaryName);

    bool HasRawString(std::string_view key) const;
    // The stored text, or "<NoKey>" followed by the key when there is none.
    std::string GetRawString(std::string_view key) const;
    bool AddRawString(std::string_view key, std::string_view value);
    bool RemoveRawString(std::string_view key);
    void RemoveAllRawStrings() { m_Strings.clear(); }
    int DictionaryCount() const { return static_cast<int>(m_Strings.size()); }

    // The raw string formatted with the arguments; without arguments it is returned as stored (braces untouched).
    template <typename... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        if constexpr (sizeof...(Args) == 0) {
            return GetRawString(key);
        } else {
            auto it = m_Strings.find(key);
            if (it == m_Strings.end()) {
                return MissingText(key);
            }
            return Format(it->second, args...);
        }
    }

private:
    static std::string MissingText(std::string_view key);

    Language m_Language = Language::English;
    std::map<std::string, std::string, std::less<>> m_Strings;
};

}  // namespace platform
