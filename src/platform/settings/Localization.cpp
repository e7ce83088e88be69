/*
 * Fills one key-to-text map from JSON dictionaries and looks texts up in it. LoadDictionary builds
 * the path from the current language, so SetLanguage has to come first. Changing the language does
 * not touch strings already loaded: a new dictionary replaces only the keys it contains, and the
 * rest stay until RemoveAllRawStrings.
 */
#include "platform/settings/Localization.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"
#include "platform/settings/TextRows.h"

namespace platform {

std::filesystem::path Localization::DictionaryPath(const std::filesystem::path& assetsRoot,
                                                   std::string_view dictionaryName) const {
    // The extension is joined to the name as a string first, because the path operator / would
    // make it a separate path component.
    return assetsRoot / "Localization" / LanguageName(m_Language) / (std::string(dictionaryName) + ".json");
}

LoadResult Localization::LoadDictionaryFromText(std::string_view json, std::string_view sourceName) {
    json = StripBom(json);
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        return LoadResult::Failure(Format("{0}: not valid JSON ({1})", sourceName, e.what()));
    }
    if (!root.is_object()) {
        return LoadResult::Failure(Format("{0}: the dictionary must be a JSON object of key -> text", sourceName));
    }
    // Entries are gathered first and stored only after the whole object has been walked.
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(root.size());
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().is_string()) {
            Log::Warning("{0}: dictionary key '{1}' does not hold a text; skipped.", sourceName, it.key());
            continue;
        }
        entries.emplace_back(it.key(), it.value().get<std::string>());
    }
    // A key that is already present takes the new text, so the dictionary loaded last wins. The
    // binding is non-const so that both strings can be moved out.
    for (auto& [key, value] : entries) {
        m_Strings.insert_or_assign(std::move(key), std::move(value));
    }
    return LoadResult::Success();
}

LoadResult Localization::LoadDictionaryFromFile(const std::filesystem::path& path) {
    if (auto problem = RegularFile::Problem(path)) {
        return LoadResult::Failure(*problem);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return LoadResult::Failure(Format("can not open '{0}'", path.string()));
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return LoadResult::Failure(Format("can not read '{0}'", path.string()));
    }
    return LoadDictionaryFromText(text, path.string());
}

LoadResult Localization::LoadDictionary(const std::filesystem::path& assetsRoot, std::string_view dictionaryName) {
    return LoadDictionaryFromFile(DictionaryPath(assetsRoot, dictionaryName));
}

bool Localization::HasRawString(std::string_view key) const {
    return m_Strings.contains(key);
}

std::string Localization::GetRawString(std::string_view key) const {
    auto it = m_Strings.find(key);
    return it == m_Strings.end() ? MissingText(key) : it->second;
}

// Returns true only for a new key; on false the existing text has still been replaced.
bool Localization::AddRawString(std::string_view key, std::string_view value) {
    return m_Strings.insert_or_assign(std::string(key), std::string(value)).second;
}

bool Localization::RemoveRawString(std::string_view key) {
    auto it = m_Strings.find(key);
    if (it == m_Strings.end()) {
        return false;
    }
    m_Strings.erase(it);
    return true;
}

// Also used by GetString, which returns this text without formatting it, so braces in a key are
// left alone.
std::string Localization::MissingText(std::string_view key) {
    return "<NoKey>" + std::string(key);
}

}  // namespace platform
