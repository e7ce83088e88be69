/*
 * Resolves table names to row classes for the loaders, turns value texts into math types, and
 * looks up level rows by id. Both loaders take the same path: the name is split at its underscore,
 * the row class is found through GameDataTables::RowTypes(), the given manager does the load, and
 * the result is then labelled with the caller's arguments. Loading reports failure in the result,
 * the parsers throw, and the lookups give nullptr or an empty optional. The lookups read
 * GameEntry::DataTable rather than a manager passed in.
 */
#include "data/DataTableExtension.h"

#include <vector>

#include "data/DRChampionShipLevel.h"
#include "data/DRLevel.h"
#include "data/DRLevelCamp.h"
#include "data/GameDataTables.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/data/DataValueParser.h"

namespace arena {

namespace {

// The two halves of a data table name: "Level_Hard" gives Table "Level" and Variant "Hard", while
// "Level" leaves Variant empty.
struct TableName {
    std::string Table;
    std::string Variant;
};

// Resolves the row class of a table name; fills result.Message (and logs it) on failure.
const platform::DataRowType* ResolveRowType(const std::string& dataTableName, TableName& name,
                                            platform::DataTableLoadResult& result) {
    // Empty pieces are kept, so "A_" splits into "A" and "" and ends up the same as "A", while
    // "A_B_C" gives three pieces and is refused below.
    std::vector<std::string_view> parts;
    std::string_view rest = dataTableName;
    while (true) {
        const std::size_t underscore = rest.find('_');
        // Without an underscore the count is npos and substr takes the whole rest, so the last
        // piece is stored before the loop ends.
        parts.push_back(rest.substr(0, underscore));
        if (underscore == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(underscore + 1);
    }
    if (parts.size() != 1 && parts.size() != 2) {
        result.Message = "Data table name is invalid.";
        platform::Log::Warning(result.Message);
        return nullptr;
    }
    name.Table = std::string(parts[0]);
    name.Variant = parts.size() == 2 ? std::string(parts[1]) : std::string();
    // The variant plays no part in the class name, so "Level" and "Level_Hard" both resolve to
    // "KivSpace.DRLevel".
    const std::string className = std::string(DataTableExtension::DataRowClassPrefixName) + name.Table;
    const platform::DataRowType* type = GameDataTables::RowTypes().Find(className);
    if (type == nullptr) {
        result.Message = platform::Format("Can not get data row type with class name '{0}'.", className);
        platform::Log::Warning(result.Message);
    }
    return type;
}

// T is deduced from the parser's address, so the return type follows the parser that is passed in.
// typeName only appears in the exception text.
template <typename T>
T ParseOrThrow(std::string_view value, bool (*parse)(std::string_view, T&), const char* typeName) {
    T parsed{};
    if (!parse(value, parsed)) {
        throw DataValueFormatError(platform::Format("'{0}' is not a valid {1}.", value, typeName));
    }
    return parsed;
}

// A missing table and a missing row both give nullptr. GameEntry::DataTable itself is not checked
// and must be set before the call.
template <typename T>
const T* FindRow(int id) {
    const auto* table = GameEntry::DataTable->GetDataTable<T>();
    return table == nullptr ? nullptr : table->GetDataRow(id);
}

}  // namespace

platform::DataTableLoadResult DataTableExtension::LoadDataTable(platform::DataTableManager& dataTableManager,
                                                                const std::string& dataTableName,
                                                                const std::string& dataTableAssetName, void* userData) {
    platform::DataTableLoadResult result;
    TableName name;
    const platform::DataRowType* type = ResolveRowType(dataTableName, name, result);
    if (type != nullptr) {
        result = dataTableManager.LoadDataTableFromFile(*type, name.Table, name.Variant, dataTableAssetName);
    }
    // Labelled after the load because the assignment above replaces the whole result. The full
    // name goes in, variant included, so a log line shows what the caller asked for.
    result.Name = dataTableName;
    result.AssetName = dataTableAssetName;
    result.UserData = userData;
    return result;
}

platform::DataTableLoadResult DataTableExtension::LoadDataTableFromText(platform::DataTableManager& dataTableManager,
                                                                        const std::string& dataTableName,
                                                                        std::string_view text, void* userData) {
    platform::DataTableLoadResult result;
    TableName name;
    const platform::DataRowType* type = ResolveRowType(dataTableName, name, result);
    if (type != nullptr) {
        result = dataTableManager.LoadDataTableFromText(*type, name.Table, name.Variant, text);
    }
    // No asset name is filled in here, since the text did not come from a file.
    result.Name = dataTableName;
    result.UserData = userData;
    return result;
}

// A name that could not be resolved has already logged a warning in ResolveRowType, so logging
// that result here adds an error for the same failure.
void DataTableExtension::LogLoadResult(const platform::DataTableLoadResult& result) {
    if (result.Ok) {
        platform::Log::Info("Load data table '{0}' OK.", result.Name);
    } else {
        platform::Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", result.Name,
                             result.AssetName, result.Message);
    }
}

glm::vec2 DataTableExtension::ParseVector2(std::string_view value) {
    return ParseOrThrow(value, &platform::DataValueParser::TryParseVector2, "Vector2");
}

glm::vec3 DataTableExtension::ParseVector3(std::string_view value) {
    return ParseOrThrow(value, &platform::DataValueParser::TryParseVector3, "Vector3");
}

glm::vec4 DataTableExtension::ParseVector4(std::string_view value) {
    return ParseOrThrow(value, &platform::DataValueParser::TryParseVector4, "Vector4");
}

glm::quat DataTableExtension::ParseQuaternion(std::string_view value) {
    return ParseOrThrow(value, &platform::DataValueParser::TryParseQuaternion, "Quaternion");
}

platform::Rect DataTableExtension::ParseRect(std::string_view value) {
    return ParseOrThrow(value, &platform::DataValueParser::TryParseRect, "Rect");
}

platform::Color DataTableExtension::ParseColor(std::string_view value) {
    return ParseOrThrow(value, &platform::DataValueParser::TryParseColor, "Color");
}

platform::Color32 DataTableExtension::ParseColor32(std::string_view value) {
    return ParseOrThrow(value, &platform::DataValueParser::TryParseColor32, "Color32");
}

const DRLevel* DataTableExtension::GetLevelInfoById(int id) {
    return FindRow<DRLevel>(id);
}

const DRLevelCamp* DataTableExtension::GetLevelCampInfoById(int id) {
    return FindRow<DRLevelCamp>(id);
}

const DRChampionShipLevel* DataTableExtension::GetChampLevelInfoById(int id) {
    return FindRow<DRChampionShipLevel>(id);
}

// The optional holds its own string, so the caller keeps no pointer into the table. An empty
// optional means there is no row, which differs from a row whose name is empty.
std::optional<std::string> DataTableExtension::GetLevelAssetNameById(int id) {
    const DRLevel* row = GetLevelInfoById(id);
    if (row == nullptr) {
        return std::nullopt;
    }
    return row->AssetName();
}

}  // namespace arena
