/*
 * Loads configuration, tables, dictionaries and fonts for the start-up and turns each outcome into
 * a StartupLoadResult. Configuration and dictionary go into the components given by reference, and
 * the configuration is then read into m_Tuning and checked. Tables go through a replaceable
 * loader, while a font only has its recipe looked up. Failures come back as messages in the
 * result, so the caller decides whether the start-up goes on.
 */
#include "app/launcher/GameStartupLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/RegularFile.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"

namespace arena {

namespace {

// Reads the whole file into text. On failure it returns false with the reason in error and leaves
// text untouched. An empty file is no failure: it gives empty text, which LoadFont then rejects as
// JSON and CountTableRows counts as 0 rows.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    if (auto problem = platform::RegularFile::Problem(path)) {
        error = *problem + ".";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "File not found.";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "File can not be opened.";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "File can not be read.";
        return false;
    }
    text = buffer.str();
    return true;
}

}  // namespace

// The default table loader ignores the table's name and stores nothing, it only counts rows;
// SetTableLoader puts another in its place.
GameStartupLoader::GameStartupLoader(platform::ConfigStore& config, platform::Localization& localization,
                                     ConfigValues& tuning)
    : m_Config(config),
      m_Localization(localization),
      m_Tuning(tuning),
      m_TableLoader([](const std::string&, const std::string& assetPath) { return CountTableRows(assetPath); }) {}

// The store must be filled first, since ReadConfigValues takes the values from it. When a value is
// bad the store stays loaded and only the result reports the failure.
StartupLoadResult GameStartupLoader::LoadConfig(const std::string&, const std::string& assetPath) {
    const platform::LoadResult result = m_Config.LoadFromFile(assetPath);
    if (!result.Ok) {
        return StartupLoadResult::Failure(result.Message);
    }
    // Every key is checked here, once, so a bad value stops the start-up instead of a match.
    const std::vector<ConfigProblem> problems = ReadConfigValues(m_Config, m_Tuning);
    if (!problems.empty()) {
        // All problems go into one message, so they can be corrected together: two of them read as
        // "file name: first; second".
        std::string message = std::filesystem::path(assetPath).filename().string() + ": ";
        for (std::size_t i = 0; i < problems.size(); ++i) {
            message += (i == 0 ? "" : "; ") + DescribeConfigProblem(problems[i]);
        }
        return StartupLoadResult::Failure(message);
    }
    return StartupLoadResult::Success(m_Config.Count());
}

StartupLoadResult GameStartupLoader::LoadDataTable(const std::string& name, const std::string& assetPath) {
    // A failure of the loader is passed on with its own message; only a success with 0 rows is
    // turned into a failure.
    StartupLoadResult result = m_TableLoader(name, assetPath);
    // Every table the start-up loads is read by a match or a form; one without rows would let the game start
    // and then wait for a level, a player or a form that is not there.
    if (result.Ok && result.RowCount == 0) {
        return StartupLoadResult::Failure("The table has no rows; the game needs at least one.");
    }
    return result;
}

StartupLoadResult GameStartupLoader::LoadDictionary(const std::string&, const std::string& assetPath) {
    const platform::LoadResult result = m_Localization.LoadDictionaryFromFile(assetPath);
    if (!result.Ok) {
        return StartupLoadResult::Failure(result.Message);
    }
    return StartupLoadResult::Success(m_Localization.DictionaryCount());
}

StartupLoadResult GameStartupLoader::LoadFont(const std::string& name, const std::string& assetPath) {
    // The recipe is only checked here; glyphs are rendered when a renderer asks for them.
    std::string text;
    std::string error;
    if (!ReadFile(assetPath, text, error)) {
        return StartupLoadResult::Failure(error);
    }
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json recipe = nlohmann::json::parse(text, nullptr, false);
    if (recipe.is_discarded() || !recipe.is_object()) {
        return StartupLoadResult::Failure("Font recipes are not a JSON object.");
    }
    // The file is one object keyed by font name, so a valid file can still lack this font.
    const auto font = recipe.find(name);
    if (font == recipe.end()) {
        return StartupLoadResult::Failure("No recipe for this font.");
    }
    if (!font->is_object()) {
        return StartupLoadResult::Failure("Font recipe is not a JSON object.");
    }
    return StartupLoadResult::Success();
}

// For example, a '#' heading, a blank line and two data lines give 2.
StartupLoadResult GameStartupLoader::CountTableRows(const std::string& assetPath) {
    std::string text;
    std::string error;
    if (!ReadFile(assetPath, text, error)) {
        return StartupLoadResult::Failure(error);
    }
    int rows = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The file is read in binary, so Windows line ends keep their '\r'. Left in, it would make
        // a blank line count as a row.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The blank test comes first, so front() is not reached on an empty line. A '#' marks a
        // comment only in the first column; after a space or tab the line counts as a row.
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') {
            continue;
        }
        ++rows;
    }
    return StartupLoadResult::Success(rows);
}

}  // namespace arena
