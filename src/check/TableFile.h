#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/CheckReport.h"
#include "check/TableSchema.h"

namespace arena {

struct TableRow {
    int Id = 0;
    int Line = 0;                      // 1-based line in the file
    std::vector<std::string> Columns;  // the row's own columns (file column 3 on), trimmed of '"'
};

// One data-table text file read the way the game reads it, with every cell checked against the schema.
// Problems (unreadable file, malformed numbers, short rows, duplicate ids) go to the report; rows with a bad
// id are dropped, rows with bad cells are kept so references to them still resolve.
class TableFile {
public:
    bool Load(const std::filesystem::path& path, std::string displayName, const TableSchema& schema,
              CheckReport& report);

    const std::string& File() const { return m_File; }
    const std::vector<TableRow>& Rows() const { return m_Rows; }
    int Count() const { return static_cast<int>(m_Rows.size()); }
    bool Has(int id) const { return m_Index.count(id) != 0; }
    const TableRow* Find(int id) const;
    // Line of the header (or 1): where problems about the table as a whole are reported.
    int HeaderLine() const { return 1; }

    // Typed cell access by column name; a bad or missing cell reads as 0 / false / empty (already reported).
    int Int(const TableRow& row, std::string_view column) const;
    float Float(const TableRow& row, std::string_view column) const;
    bool Bool(const TableRow& row, std::string_view column) const;
    std::string String(const TableRow& row, std::string_view column) const;
    std::array<float, 3> Vector3(const TableRow& row, std::string_view column) const;

private:
    int ColumnIndex(std::string_view column) const;
    const std::string* Cell(const TableRow& row, std::string_view column) const;

    std::string m_File;
    const TableSchema* m_Schema = nullptr;
    std::vector<TableRow> m_Rows;
    std::map<int, int> m_Index;  // id -> position in m_Rows
};

// Cell parsers with the game's rules (decimal 32-bit integers, single floats, true/false in any case,
// "x,y,z" vectors); nothing when the text is not exactly such a value.
std::optional<int> ParseIntCell(std::string_view text);
std::optional<float> ParseFloatCell(std::string_view text);
std::optional<bool> ParseBoolCell(std::string_view text);
std::optional<std::array<float, 3>> ParseVector3Cell(std::string_view text);

}  // namespace arena
