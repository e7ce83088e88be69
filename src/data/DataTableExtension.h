#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data/DataMath.h"
#include "platform/data/DataTableLoadResult.h"

namespace platform {
class DataTableManager;
}

namespace arena {

class DRChampionShipLevel;
class DRLevel;
class DRLevelCamp;

// A table value text that does not parse as the asked type.
class DataValueFormatError : public std::invalid_argument {
public:
    explicit DataValueFormatError(const std::string& message) : std::invalid_argument(message) {}
};

// Loading tables by name, the compound value parsers, and the level lookups of the game.
// The lookups reach the tables through GameEntry::DataTable and return nothing when the row (or table) is missing.
class DataTableExtension {
public:
    static constexpr std::string_view DataRowClassPrefixName = "KivSpace.DR";

    // dataTableName is "<Table>" or "<Table>_<Variant>"; the rows come from the text file dataTableAssetName.
    // Never throws: the result says whether it worked and why not.
    static platform::DataTableLoadResult LoadDataTable(platform::DataTableManager& dataTableManager,
                                                       const std::string& dataTableName,
                                                       const std::string& dataTableAssetName, void* userData = nullptr);
    // The same, with the table text given directly.
    static platform::DataTableLoadResult LoadDataTableFromText(platform::DataTableManager& dataTableManager,
                                                               const std::string& dataTableName, std::string_view text,
                                                               void* userData = nullptr);
    // "Load data table '{0}' OK." or "Can not load data table '{0}' from '{1}' with error message '{2}'.".
    static void LogLoadResult(const platform::DataTableLoadResult& result);

    // Throw DataValueFormatError for a text that is not exactly that many comma-separated numbers.
    static glm::vec2 ParseVector2(std::string_view value);
    static glm::vec3 ParseVector3(std::string_view value);
    static glm::vec4 ParseVector4(std::string_view value);
    static glm::quat ParseQuaternion(std::string_view value);
    static platform::Rect ParseRect(std::string_view value);
    static platform::Color ParseColor(std::string_view value);
    static platform::Color32 ParseColor32(std::string_view value);

    static const DRLevel* GetLevelInfoById(int id);
    static const DRLevelCamp* GetLevelCampInfoById(int id);
    static const DRChampionShipLevel* GetChampLevelInfoById(int id);
    static std::optional<std::string> GetLevelAssetNameById(int id);
};

}  // namespace arena
