/*
 * Checks the asset folders against the parsers and the tables. CheckAssets silences the log, then
 * has one AssetChecker parse every JSON file in the known folders and look up every asset the
 * table columns name. Parse errors arrive as loader-style messages, which AddLoaderProblem splits
 * into file and text, gives a line through LineOf and adds to the report once. Reference problems
 * go straight to the report at the table row's line. Both passes share one loader and fill one
 * summary.
 */
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/CheckContext.h"
#include "check/DataCheck.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/recipe/RecipeRules.h"
#include "platform/sound/recipe/SoundRecipeParser.h"

namespace arena {

namespace {

enum class AssetKind { Prefab, Scene, UILayout, SoundRecipe, Recipe, FontRecipes };

struct AssetFolder {
    const char* Folder;
    AssetKind Kind;
};

// Where each kind lives under the asset root. Sound recipes go through the game's own parser; sprite recipes
// and the font recipes go through the renderer's rules.
constexpr AssetFolder kFolders[] = {
    {"Prefabs", AssetKind::Prefab},     {"Scenes", AssetKind::Scene},   {"UI", AssetKind::UILayout},
    {"Sounds", AssetKind::SoundRecipe}, {"Sprites", AssetKind::Recipe}, {"Fonts", AssetKind::FontRecipes},
};

// The table columns that name an asset, and the folder the game looks in.
struct AssetColumn {
    const char* Table;
    const char* Column;
    const char* Folder;
};
constexpr AssetColumn kAssetColumns[] = {
    {"Level", "AssetName", "Scenes"},   {"ChampionShipLevel", "AssetName", "Scenes"},
    {"Entity", "AssetName", "Prefabs"}, {"UIForm", "AssetName", "UI"},
    {"Sound", "AssetName", "Sounds"},
};

// The loader logs every problem it returns; the check prints them itself, once.
class QuietLog {
public:
    // SetSink hands back the sink it replaces, which the destructor puts back; copying is barred
    // because two copies would both restore it.
    QuietLog() : m_Previous(platform::Log::SetSink([](const platform::LogEntry&) {})) {}
    ~QuietLog() { platform::Log::SetSink(std::move(m_Previous)); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    platform::Log::Sink m_Previous;
};

// The line a loader message points at: the JSON error's own line, else the line that names the node, else 1.
int LineOf(const std::string& message, const std::string& text) {
    if (const std::size_t at = message.find("at line "); at != std::string::npos) {
        int line = 0;
        const char* first = message.data() + at + 8;
        const auto [end, ec] = std::from_chars(first, message.data() + message.size(), line);
        if (ec == std::errc() && end != first && line > 0) {
            return line;
        }
    }
    const std::size_t nodeAt = message.find("node '");
    if (nodeAt != std::string::npos) {
        const std::size_t start = nodeAt + 6;
        const std::size_t end = message.find('\'', start);
        // From "node 'Body/Arm'" this takes the path Body/Arm, and the needle becomes "Arm" in
        // quotes, since a file holds the names of single nodes and not their paths.
        std::string path = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string leaf = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
        const std::string needle = "\"" + leaf + "\"";
        for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
            // Only where it is the value of "name".
            const std::size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
            // The key has to stand on the same line, ahead of the value. When several nodes share
            // a name, the first one in the file is the line reported.
            if (text.substr(lineStart, at - lineStart).find("\"name\"") != std::string::npos) {
                return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
            }
        }
    }
    return 1;
}

class AssetChecker {
public:
    AssetChecker(CheckContext& context, const DataCheckOptions& options)
        : m_Context(context), m_Loader(platform::AssetRoot(context.AssetsDir)) {
        platform::AssetParser::LayerTable layers;
        for (const auto& named : platform::PhysicsLayers::Named()) {
            layers.emplace(std::string(named.Name), named.Layer);
        }
        // Layer names and component types are registered before the first parse, so that files
        // using them are read with both known.
        m_Loader.SetLayerNames(std::move(layers));
        if (options.RegisterComponents) {
            options.RegisterComponents(m_Loader);
        }
        // Kept to strip the root from loader messages, since the report wants paths relative to
        // the asset folder.
        m_Prefix = m_Loader.Root().DisplayName("");
    }

    // Parses every file of every asset folder, in name order.
    void ParseAll(AssetCheckSummary& summary) {
        for (const AssetFolder& folder : kFolders) {
            const std::filesystem::path dir = m_Context.AssetsDir / folder.Folder;
            std::error_code ec;
            // A folder that does not exist is skipped without a problem; assets the tables expect
            // in it show up in CheckReferences.
            if (!std::filesystem::is_directory(dir, ec)) {
                continue;
            }
            std::vector<std::string> names;
            // The error_code overloads keep a failed directory step from throwing: the walk of
            // this folder ends there and the names gathered so far are still parsed.
            for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
                // A folder named like an asset stands where the game would read one: parsing it reports that.
                if ((it->is_regular_file(ec) || it->is_directory(ec)) && it->path().extension() == ".json") {
                    std::string name = std::filesystem::relative(it->path(), dir, ec).generic_string();
                    // Drops the five characters of ".json", so "Trees/Oak.json" becomes
                    // "Trees/Oak", the form of name the loader is given.
                    names.push_back(name.substr(0, name.size() - 5));
                }
            }
            // Directory iteration has no set order; sorting keeps the report the same from run to
            // run.
            std::sort(names.begin(), names.end());
            for (const std::string& name : names) {
                Parse(folder, name);
                // Counts files tried, including those that fail to parse.
                ++summary.FilesParsed;
            }
        }
    }

    // Each distinct asset a table names, at the first row that names it.
    void CheckReferences(bool assetsComplete, AssetCheckSummary& summary) {
        // Holds resolved paths and is shared by all columns, so a scene named by both Level and
        // ChampionShipLevel counts once.
        std::set<std::string> seen;
        for (const AssetColumn& column : kAssetColumns) {
            auto table = m_Context.Tables.find(column.Table);
            if (table == m_Context.Tables.end()) {
                continue;
            }
            const TableFile& file = table->second;
            for (const TableRow& row : file.Rows()) {
                const std::string name = file.String(row, column.Column);
                if (name.empty()) {
                    continue;  // reported by the table rules
                }
                std::string relative;
                std::string error;
                // This runs before the duplicate test, so a name that cannot be resolved is
                // reported at every row that has it, and is not counted as a reference.
                if (!platform::AssetRoot::ResolveName(column.Folder, name, relative, error)) {
                    m_Context.Problem(file, row.Line,
                                      "row " + std::to_string(row.Id) + ": `" + column.Column + "`: " + error);
                    continue;
                }
                if (!seen.insert(relative).second) {
                    continue;
                }
                ++summary.References;
                if (m_Loader.Root().Exists(relative)) {
                    continue;
                }
                // Counted in either case; it becomes a problem only when the caller says the
                // assets are complete.
                ++summary.MissingReferences;
                if (assetsComplete) {
                    m_Context.Problem(file, row.Line,
                                      "row " + std::to_string(row.Id) + ": `" + column.Column + "` '" + name +
                                          "': " + relative + " does not exist");
                }
            }
        }
    }

private:
    void Parse(const AssetFolder& folder, const std::string& name) {
        const std::string relative = std::string(folder.Folder) + "/" + name + ".json";
        std::vector<std::string> errors;
        // What the loader returns is dropped, as only the errors matter here. The recipe kinds
        // bypass its Load calls and write messages of the same shape, so the loop below treats all
        // kinds alike.
        switch (folder.Kind) {
            case AssetKind::Prefab:
                m_Loader.LoadPrefab(name, &errors);
                break;
            case AssetKind::Scene:
                m_Loader.LoadSceneAsset(name, &errors);
                break;
            case AssetKind::UILayout:
                m_Loader.LoadUILayout(name, &errors);
                break;
            case AssetKind::SoundRecipe:
                ParseSoundRecipe(relative, errors);
                break;
            case AssetKind::Recipe:
                ParseRecipe(relative, errors, platform::RecipeRules::Sprite);
                break;
            case AssetKind::FontRecipes:
                ParseRecipe(relative, errors, platform::RecipeRules::Fonts);
                break;
        }
        for (const std::string& error : errors) {
            AddLoaderProblem(error);
        }
    }

    // The rules are passed in as a function, so sprite and font recipes share the reading and the
    // JSON error handling.
    void ParseRecipe(const std::string& relative, std::vector<std::string>& errors,
                     std::vector<std::string> (*rules)(const nlohmann::json&)) {
        std::string text;
        std::string error;
        const std::string display = m_Loader.Root().DisplayName(relative);
        if (!m_Loader.Root().ReadText(relative, text, error)) {
            errors.push_back(display + ": " + error);
            return;
        }
        try {
            for (const std::string& problem : rules(nlohmann::json::parse(text))) {
                errors.push_back(display + ": " + problem);
            }
        } catch (const nlohmann::json::parse_error& e) {
            std::string what = e.what();
            // The library's message opens with a bracketed exception id. Cutting through "] "
            // leaves the "at line N" part, which LineOf needs later.
            if (const auto close = what.find("] "); close != std::string::npos) {
                what = what.substr(close + 2);
            }
            errors.push_back(display + ": invalid JSON: " + what);
        }
    }

    void ParseSoundRecipe(const std::string& relative, std::vector<std::string>& errors) {
        std::string text;
        std::string error;
        const std::string display = m_Loader.Root().DisplayName(relative);
        if (!m_Loader.Root().ReadText(relative, text, error)) {
            errors.push_back(display + ": " + error);
            return;
        }
        platform::SoundRecipe recipe;
        // The parsed recipe is discarded; the call is made for the errors it appends.
        platform::SoundRecipeParser::Parse(text, display, recipe, errors);
    }

    // A loader message is "<root>/<relative>: <problem>"; the report wants the relative file and a line.
    void AddLoaderProblem(const std::string& message) {
        std::string rest = message;
        if (rest.starts_with(m_Prefix)) {
            rest = rest.substr(m_Prefix.size());
        }
        // Splits at the first ": ", so "Prefabs/Oak.json: node 'Trunk': bad" gives the file
        // Prefabs/Oak.json and keeps the later colon in the problem. A message without one is
        // filed whole under "?".
        const std::size_t colon = rest.find(": ");
        if (colon == std::string::npos) {
            m_Context.Report.Add("?", 0, message);
            return;
        }
        const std::string file = rest.substr(0, colon);
        const std::string problem = rest.substr(colon + 2);
        // A message about a whole folder (an unsafe nested name) has no file to read.
        std::string text;
        std::string ignored;
        // For anything else the text stays empty, and LineOf answers 1 unless the message states
        // its own line.
        if (file.ends_with(".json")) {
            m_Loader.Root().ReadText(file, text, ignored);
        }
        if (m_Reported.insert(file + "\n" + problem).second) {
            m_Context.Report.Add(file, LineOf(problem, text), problem);
        }
    }

    CheckContext& m_Context;
    platform::AssetLoader m_Loader;
    std::string m_Prefix;
    // A broken nested prefab is reported by every file that places it; once is enough.
    std::set<std::string> m_Reported;
};

}  // namespace

AssetCheckSummary CheckAssets(CheckContext& context, const DataCheckOptions& options) {
    // Declared first so that it is destroyed last: the former sink returns only after the checker
    // is gone, also when an exception leaves the function.
    QuietLog quiet;
    AssetCheckSummary summary;
    AssetChecker checker(context, options);
    checker.ParseAll(summary);
    checker.CheckReferences(options.AssetsComplete, summary);
    return summary;
}

}  // namespace arena
