#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "check/CheckReport.h"
#include "check/TableFile.h"

namespace arena {

// Everything the rules look at: the loaded tables by name and the report they write to.
struct CheckContext {
    std::filesystem::path AssetsDir;
    CheckReport Report;
    std::map<std::string, TableFile> Tables;
    TableFile Layouts;
    bool HasLayouts = false;

    const TableFile& Table(const std::string& name) const { return Tables.at(name); }

    // Reports at the row's line unless `id` is a row of `target` (0 allowed when zeroAllowed).
    bool Require(const TableFile& from, const TableRow& row, const std::string& column, int id,
                 const std::string& target, bool zeroAllowed = false);
    void Problem(const TableFile& file, int line, const std::string& message) {
        Report.Add(file.File(), line, message);
    }
};

// Match set-up: levels, camps, players, dinosaurs, weapons, enemies, foods and props.
void CheckMatchTables(CheckContext& context);
// Front end and framework tables: rewards, shop, names, castle, themes, sounds, forms, fixed entity ids.
void CheckFrontEndTables(CheckContext& context);
// "DefaultConfig" and the two "Default" dictionaries.
void CheckConfigAndDictionaries(CheckContext& context);

// Every child name in the list (asset -> names, as tools/required_children.json keeps them) exists in its prefab or
// scene.
struct DataCheckOptions;
void CheckRequiredChildren(CheckContext& context, const DataCheckOptions& options);
// What the asset rules found besides the problems they reported.
struct AssetCheckSummary {
    int FilesParsed = 0;
    int References = 0;         // distinct assets the tables name
    int MissingReferences = 0;  // of those, files that do not exist
};
// Every prefab, scene, UI layout and recipe file parses; every asset a table names exists (when asked).
AssetCheckSummary CheckAssets(CheckContext& context, const DataCheckOptions& options);

}  // namespace arena
