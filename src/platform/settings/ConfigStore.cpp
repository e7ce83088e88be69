/*
 * Turns tab-separated text into a map of keys to raw value strings, and converts a value only when
 * a getter asks for it. A load collects its rows in temporary maps and merges them after the last
 * row has passed, so a failed load leaves the store as it was. Every getter goes through Find,
 * which throws for a missing key; the typed ones also throw when the text does not parse. A
 * malformed number therefore surfaces at its first read, not at load.
 */
#include "platform/settings/ConfigStore.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/base/Format.h"
#include "platform/base/RegularFile.h"
#include "platform/settings/TextRows.h"

namespace platform {

namespace {

constexpr std::size_t KeyColumn = 1;
constexpr std::size_t ValueColumn = 3;

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Succeeds only when the whole trimmed text is one number: "12" passes, while "12px" fails because
// parsing stops at 'p', before the end of the text. A value out of range for T fails through the
// error code.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    text = TrimSpaces(text);
    // from_chars accepts a leading minus but not a plus, so "+5" must lose its sign first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

LoadResult ConfigStore::LoadFromText(std::string_view text, std::string_view sourceName) {
    std::map<std::string, std::string, std::less<>> rows;
    std::map<std::string, int, std::less<>> rowLines;
    const std::vector<std::string_view> lines = SplitLines(StripBom(text));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (IsBlank(line)) {
            continue;
        }
        const std::vector<std::string_view> columns = SplitColumns(line);
        // Checked on the untrimmed column: a space left in front of '#' makes the row an error
        // below, not a comment.
        if (!columns[0].empty() && columns[0].front() == '#') {
            continue;
        }
        const std::size_t lineNumber = i + 1;
        if (!TrimSpaces(columns[0]).empty()) {
            return LoadResult::Failure(Format("{0}:{1}: column 0 must be empty or start with '#', found '{2}'",
                                              sourceName, lineNumber, columns[0]));
        }
        // The value sits at index 3, so a row needs at least 4 columns; further ones are ignored.
        if (columns.size() <= ValueColumn) {
            return LoadResult::Failure(Format("{0}:{1}: expected {2} tab-separated columns, found {3}", sourceName,
                                              lineNumber, ValueColumn + 1, columns.size()));
        }
        const std::string_view key = TrimSpaces(columns[KeyColumn]);
        if (key.empty()) {
            return LoadResult::Failure(Format("{0}:{1}: the key in column 1 is empty", sourceName, lineNumber));
        }
        // A duplicate is refused whether it comes from this text, an earlier load or SetConfig.
        // Loading the same rows twice therefore fails unless RemoveAllConfigs runs in between.
        if (m_Values.contains(key) || rows.contains(key)) {
            return LoadResult::Failure(Format("{0}:{1}: config '{2}' is already defined", sourceName, lineNumber, key));
        }
        // The key is stored trimmed but the value keeps its outer spaces: GetString returns them,
        // while the other getters trim before parsing.
        rows.emplace(std::string(key), std::string(columns[ValueColumn]));
        rowLines.emplace(std::string(key), static_cast<int>(lineNumber));
    }
    // merge leaves behind keys the target already has; the duplicate check above rules that out,
    // so every row moves over.
    m_Values.merge(rows);
    m_Lines.merge(rowLines);
    return LoadResult::Success();
}

LoadResult ConfigStore::LoadFromFile(const std::filesystem::path& path) {
    if (auto problem = RegularFile::Problem(path)) {
        return LoadResult::Failure(*problem);
    }
    // Binary mode keeps the bytes as they are, so line endings are left to the text parser.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return LoadResult::Failure(Format("can not open '{0}'", path.string()));
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return LoadResult::Failure(Format("can not read '{0}'", path.string()));
    }
    return LoadFromText(text, path.filename().string());
}

bool ConfigStore::HasConfig(std::string_view key) const {
    return m_Values.contains(key);
}

int ConfigStore::LineOf(std::string_view key) const {
    auto it = m_Lines.find(key);
    return it == m_Lines.end() ? 0 : it->second;
}

void ConfigStore::SetConfig(std::string_view key, std::string_view value) {
    m_Values.insert_or_assign(std::string(key), std::string(value));
}

// The reference points into the map and is valid until that key is removed; GetBool keeps a view
// of it while parsing.
const std::string& ConfigStore::Find(std::string_view key) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        throw ConfigError(Format("Config '{0}' is missing.", key));
    }
    return it->second;
}

bool ConfigStore::GetBool(std::string_view key) const {
    const std::string_view value = TrimSpaces(Find(key));
    if (EqualsIgnoreCase(value, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(value, "false")) {
        return false;
    }
    throw ConfigError(Format("Config '{0}' has value '{1}', which is not a boolean (true or false).", key, value));
}

int ConfigStore::GetInt(std::string_view key) const {
    const std::string& value = Find(key);
    int result = 0;
    if (!ParseWhole(value, result)) {
        throw ConfigError(Format("Config '{0}' has value '{1}', which is not an integer.", key, value));
    }
    return result;
}

float ConfigStore::GetFloat(std::string_view key) const {
    const std::string& value = Find(key);
    float result = 0;
    // from_chars also reads "inf" and "nan" as floats, so parsing alone would let them through.
    if (!ParseWhole(value, result) || !std::isfinite(result)) {
        throw ConfigError(Format("Config '{0}' has value '{1}', which is not a number.", key, value));
    }
    return result;
}

std::string ConfigStore::GetString(std::string_view key) const {
    return Find(key);
}

}  // namespace platform
