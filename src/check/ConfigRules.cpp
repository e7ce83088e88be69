/*
 * Checks the configuration file and the language dictionaries, and adds what it finds to the
 * report held by the check context. CheckConfigAndDictionaries runs the two halves, which do not
 * depend on each other. Both read a file into memory as text and pass that text to the platform's
 * loader; a file the loader refuses gets no further checks. The text is also kept at hand for
 * turning a finding into a line number. The dictionaries are loaded before they are compared,
 * since the comparison needs two of them side by side.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/CheckContext.h"
#include "core/ConfigKeys.h"
#include "platform/base/RegularFile.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"
#include "platform/settings/TextRows.h"

namespace arena {

namespace {

const char* const kConfigFile = "Configs/DefaultConfig.txt";

// Every dictionary key the game's code asks for.
const char* const kDictionaryKeys[] = {
    "Loading.progress",
    "Player.Name",
    "Tower.Level",
    "Guide.Collect",
    "Guide.LoadBuild",
    "Guide.BeatAI",
    "Map.Attention",
    "Map.AvailableAtLevel",
    "Map.AddCoin",
    "Toast.noVideo",
    "Success.Level",
    "Success.VideoBtn",
    "Shop.Attention",
    "Shop.AvailableAtLevel",
    "Shop.CoinNotEnough",
    "Shop.Level",
    "Shop.PressRandomButton",
    "Shop.UnlockInNextPage",
    "SkinUnlockForm.Level",
};

// The first entry is the reference the others are compared with, so the list must not be empty.
const char* const kDictionaries[] = {"Localization/English/Default.json",
                                     "Localization/ChineseSimplified/Default.json"};

// False with the reason (a folder in the file's place, or no readable file).
bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error) {
    if (auto problem = platform::RegularFile::Problem(path)) {
        error = *problem;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return false;
    }
    // An empty file is no error here: inserting nothing sets a fail state on the buffer, but that
    // is not looked at, and the result is true with an empty text.
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Goes over the text twice: row by row for column counts and repeated keys, then through the store
// for the values. Row problems do not stop the second pass, but a failed load does, as there would
// be no values to read.
void CheckConfig(CheckContext& context) {
    std::string text;
    std::string error;
    if (!ReadText(context.AssetsDir / kConfigFile, text, error)) {
        context.Report.Add(kConfigFile, 0, error);
        return;
    }
    std::map<std::string, int> lines;
    int lineNumber = 0;
    for (std::string_view line : platform::SplitLines(platform::StripBom(text))) {
        // Counted before blank and comment rows are skipped, so the number stays the line in the
        // file.
        ++lineNumber;
        std::vector<std::string_view> columns = platform::SplitColumns(line);
        // rfind with position 0 looks at the first character only, so a '#' further into the
        // column does not make a comment row.
        if (platform::IsBlank(line) || (!columns.empty() && columns[0].rfind('#', 0) == 0)) {
            continue;
        }
        if (columns.size() < 4) {
            context.Report.Add(kConfigFile, lineNumber, "a config row needs 4 columns: '', key, comment, value");
            continue;
        }
        if (!lines.emplace(std::string(columns[1]), lineNumber).second) {
            context.Report.Add(kConfigFile, lineNumber, "key '" + std::string(columns[1]) + "' twice");
        }
    }
    platform::ConfigStore store;
    platform::LoadResult loaded = store.LoadFromText(text, kConfigFile);
    if (!loaded) {
        context.Report.Add(kConfigFile, 1, "the game cannot load it: " + loaded.Message);
        return;
    }
    // The same list and limits the start-up reads the values with.
    ConfigValues values;
    for (const ConfigProblem& problem : ReadConfigValues(store, values)) {
        context.Report.Add(
            kConfigFile, problem.Line > 0 ? problem.Line : 1,
            problem.Line > 0 ? "'" + problem.Key + "': " + problem.Message : "missing key '" + problem.Key + "'");
    }
}

int LineOfKey(const std::string& text, const std::string& key) {
    size_t at = text.find(nlohmann::json(key).dump());
    if (at == std::string::npos) {
        return 1;
    }
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Argument numbers of "{0}", "{1:00}" and the like in a format string.
std::set<std::string> Placeholders(const std::string& value) {
    // A set, so order and repeats do not matter: "{1} {0} {0}" and "{0} {1:00}" both give 0 and 1.
    std::set<std::string> found;
    for (size_t open = value.find('{'); open != std::string::npos; open = value.find('{', open + 1)) {
        size_t digits = open + 1;
        while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') {
            ++digits;
        }
        // Needs at least one digit with '}' or ':' right after it, so "{}", "{name}" and an
        // unclosed "{0" at the end are passed over.
        if (digits > open + 1 && digits < value.size() && (value[digits] == '}' || value[digits] == ':')) {
            found.insert(value.substr(open + 1, digits - open - 1));
        }
    }
    return found;
}

// One language file. Text is kept to find line numbers later, and Loaded stays false when reading
// or loading failed, which makes the later checks skip the file.
struct Dictionary {
    std::string File;
    std::string Text;
    std::map<std::string, std::string> Entries;
    bool Loaded = false;
};

Dictionary LoadDictionary(CheckContext& context, const std::string& file) {
    Dictionary dictionary;
    dictionary.File = file;
    std::string error;
    if (!ReadText(context.AssetsDir / file, dictionary.Text, error)) {
        context.Report.Add(file, 0, error);
        return dictionary;
    }
    platform::Localization localization;
    platform::LoadResult loaded = localization.LoadDictionaryFromText(dictionary.Text, file);
    if (!loaded) {
        context.Report.Add(file, 1, "the game cannot load it: " + loaded.Message);
        return dictionary;
    }
    // parse throws on malformed text by default, so the loader's verdict on the same text comes
    // first.
    nlohmann::json root = nlohmann::json::parse(platform::StripBom(dictionary.Text));
    for (auto it = root.begin(); it != root.end(); ++it) {
        // The entry is left out of Entries but does not fail the file, so the later checks treat
        // its key as missing.
        if (!it.value().is_string()) {
            context.Report.Add(file, LineOfKey(dictionary.Text, it.key()),
                               "key '" + it.key() + "' does not hold a text");
            continue;
        }
        dictionary.Entries[it.key()] = it.value().get<std::string>();
    }
    dictionary.Loaded = true;
    return dictionary;
}

void CheckDictionaries(CheckContext& context) {
    std::vector<Dictionary> dictionaries;
    for (const char* file : kDictionaries) {
        dictionaries.push_back(LoadDictionary(context, file));
    }
    for (const Dictionary& dictionary : dictionaries) {
        if (!dictionary.Loaded) {
            continue;
        }
        for (const char* key : kDictionaryKeys) {
            if (dictionary.Entries.count(key) == 0) {
                context.Report.Add(dictionary.File, 1, std::string("missing key '") + key + "'");
            }
        }
    }
    // Each language must offer the same keys with the same arguments.
    const Dictionary& reference = dictionaries.front();
    for (size_t i = 1; i < dictionaries.size(); ++i) {
        const Dictionary& other = dictionaries[i];
        // The failed file has its own problem already; comparing against its empty Entries would
        // list each key as missing.
        if (!reference.Loaded || !other.Loaded) {
            continue;
        }
        for (const auto& [key, value] : reference.Entries) {
            auto match = other.Entries.find(key);
            if (match == other.Entries.end()) {
                context.Report.Add(other.File, 1, "missing key '" + key + "' that " + reference.File + " has");
            } else if (Placeholders(value) != Placeholders(match->second)) {
                context.Report.Add(other.File, LineOfKey(other.Text, key),
                                   "key '" + key + "' uses other {n} arguments than in " + reference.File);
            }
        }
        // The way back: the loop above cannot see keys that only the other file has.
        for (const auto& [key, value] : other.Entries) {
            if (reference.Entries.count(key) == 0) {
                context.Report.Add(reference.File, 1, "missing key '" + key + "' that " + other.File + " has");
            }
        }
    }
}

}  // namespace

void CheckConfigAndDictionaries(CheckContext& context) {
    CheckConfig(context);
    CheckDictionaries(context);
}

}  // namespace arena
