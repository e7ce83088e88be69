#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/settings/ConfigError.h"
#include "platform/settings/LoadResult.h"

namespace platform {

// Named configuration values ("DefaultConfig"), read from tab-separated rows:
// column 0 '#' (a comment line) or empty, column 1 the dotted key, column 2 a comment, column 3 the value.
// Each column is trimmed of '"' at both ends; CRLF, a UTF-8 BOM and blank lines are accepted.
class ConfigStore {
public:
    // Adds every row of the text; on any malformed row nothing is added and the message names the line.
    LoadResult LoadFromText(std::string_view text, std::string_view sourceName = "text");
    LoadResult LoadFromFile(const std::filesystem::path& path);

    bool HasConfig(std::string_view key) const;
    // 1-based line of the key in the text it was loaded from; 0 for a key set in code.
    int LineOf(std::string_view key) const;
    int Count() const { return static_cast<int>(m_Values.size()); }
    void RemoveAllConfigs() {
        m_Values.clear();
        m_Lines.clear();
    }
    // Adds or replaces one value (tests and tools).
    void SetConfig(std::string_view key, std::string_view value);

    // Each throws ConfigError naming the key when it is missing or its value does not parse.
    bool GetBool(std::string_view key) const;
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

private:
    const std::string& Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_Values;
    std::map<std::string, int, std::less<>> m_Lines;
};

}  // namespace platform
