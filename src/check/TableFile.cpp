/*
 * Loads a tab-style text table into memory in one pass and answers typed questions about its cells
 * afterwards. Load cuts the file into lines and columns, tests the cells with the same parsers
 * that the getters use later, and fills a row list plus an id index that points into it. The
 * getters turn a column name into a position through the schema that Load remembered, so Load has
 * to come first and that schema has to outlive the table. Cells stay stored as text and are parsed
 * again on each read.
 */
#include "check/TableFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/RegularFile.h"
#include "platform/base/Utf8Text.h"
#include "platform/settings/TextRows.h"

namespace arena {

namespace {

// Position of the first schema column in a split line. The id sits at position 1, so schema column
// i is found at i + 3.
constexpr int kOwnColumnStart = 3;

// Shortens the view from both ends without copying; the result still points into the caller's
// buffer.
std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

const char* TypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Int:
            return "an integer";
        case ColumnType::Float:
            return "a number";
        case ColumnType::Bool:
            return "true or false";
        case ColumnType::String:
            return "a text";
        case ColumnType::Vector3:
            return "three numbers \"x,y,z\"";
    }
    return "a value";
}

std::string HexByte(char c) {
    const char* const digits = "0123456789ABCDEF";
    // Where char is signed, a byte such as 0xE9 would be negative and index before the digits; the
    // cast keeps both halves in 0..15.
    const auto value = static_cast<unsigned char>(c);
    return std::string("0x") + digits[value >> 4] + digits[value & 0xF];
}

// Uses the parsers behind the typed getters, so a cell accepted here reads back as its real value
// and not as a fallback. A new column type needs a case here and in TypeName.
bool CellIsValid(ColumnType type, std::string_view text) {
    switch (type) {
        case ColumnType::Int:
            return ParseIntCell(text).has_value();
        case ColumnType::Float:
            return ParseFloatCell(text).has_value();
        case ColumnType::Bool:
            return ParseBoolCell(text).has_value();
        case ColumnType::String:
            return true;
        case ColumnType::Vector3:
            return ParseVector3Cell(text).has_value();
    }
    return false;
}

}  // namespace

// from_chars takes no leading plus, so one is removed first: "+5" gives 5. The end check refuses
// trailing text such as "12a", and 2147483648 fails through the error code.
std::optional<int> ParseIntCell(std::string_view text) {
    int value = 0;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseFloatCell(std::string_view text) {
    float value = 0;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Lowers only A..Z, so the result doesn't depend on the locale. "TRUE" passes, while "1" or a word
// with spaces around it does not.
std::optional<bool> ParseBoolCell(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::array<float, 3>> ParseVector3Cell(std::string_view text) {
    std::array<float, 3> result{};
    for (int i = 0; i < 3; ++i) {
        size_t comma = text.find(',');
        // The first two parts must be followed by a comma and the last must not. "1,2" fails in
        // the second pass and "1,2,3,4" in the third.
        if ((i < 2) != (comma != std::string_view::npos)) {
            return std::nullopt;
        }
        // Without a comma, substr takes the whole remainder. Trimming lets "1, 2, 3" through,
        // since ParseFloatCell refuses spaces.
        std::optional<float> part = ParseFloatCell(TrimSpaces(text.substr(0, comma)));
        if (!part) {
            return std::nullopt;
        }
        result[static_cast<size_t>(i)] = *part;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return result;
}

// Returns false only if the file can't be opened for reading; problems in the content go to the
// report and still give true. Old rows are cleared first, so a failed load leaves the table empty.
bool TableFile::Load(const std::filesystem::path& path, std::string displayName, const TableSchema& schema,
                     CheckReport& report) {
    m_File = std::move(displayName);
    m_Schema = &schema;
    m_Rows.clear();
    m_Index.clear();
    if (auto problem = platform::RegularFile::Problem(path)) {
        report.Add(m_File, 0, *problem);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.Add(m_File, 0, "cannot read the file");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    const size_t expected = schema.Columns.size() + kOwnColumnStart;

    int lineNumber = 0;
    bool headerSeen = false;
    for (std::string_view line : platform::SplitLines(platform::StripBom(text))) {
        // Counted before anything is skipped, so reported numbers match the file, blank and
        // comment lines included.
        ++lineNumber;
        // The game shows table text as it stands and writes it into reports: it must be UTF-8 everywhere.
        if (std::optional<size_t> bad = platform::FirstInvalidUtf8(line)) {
            // This column is a 1-based byte position, not a table column. Only the first bad byte
            // of a line is reported, and the line is still processed.
            report.Add(
                m_File, lineNumber,
                "column " + std::to_string(*bad + 1) + ": the text is not UTF-8 (byte " + HexByte(line[*bad]) + ")");
        }
        if (platform::IsBlank(line)) {
            continue;
        }
        std::vector<std::string_view> columns = platform::SplitColumns(line);
        // rfind with position 0 is a starts-with test. The first '#' line is taken as the header,
        // later ones as plain comments.
        if (!columns.empty() && TrimSpaces(columns[0]).rfind('#', 0) == 0) {
            if (!headerSeen) {
                headerSeen = true;
                for (size_t i = 0; i < schema.Columns.size(); ++i) {
                    size_t at = i + kOwnColumnStart;
                    if (at >= columns.size() || columns[at] != schema.Columns[i].Name) {
                        report.Add(
                            m_File, lineNumber,
                            "header column " + std::to_string(at) + " should be `" + schema.Columns[i].Name + "`");
                        // One missing or extra header column shifts all that follow, so only the
                        // first mismatch is reported.
                        break;
                    }
                }
            }
            continue;
        }
        std::optional<int> id = columns.size() > 1 ? ParseIntCell(columns[1]) : std::nullopt;
        if (!id) {
            report.Add(m_File, lineNumber,
                       "row id '" + std::string(columns.size() > 1 ? columns[1] : "") + "' is not an integer");
            continue;
        }
        // The first row with an id wins. Its index entry exists here, so the lookup below can't
        // insert a new one.
        if (m_Index.count(*id) != 0) {
            report.Add(m_File, lineNumber,
                       "duplicate id " + std::to_string(*id) + " (first on line " +
                           std::to_string(m_Rows[static_cast<size_t>(m_Index[*id])].Line) + ")");
            continue;
        }
        // A wrong count is reported but the row is kept; with 4 schema columns, 7 are expected.
        if (columns.size() != expected) {
            report.Add(m_File, lineNumber,
                       "row " + std::to_string(*id) + " has " + std::to_string(columns.size()) + " columns, " +
                           schema.Name + " rows have " + std::to_string(expected));
        }
        TableRow row;
        row.Id = *id;
        row.Line = lineNumber;
        // Runs over the schema, not the line, so a stored row has exactly one cell per schema
        // column: missing ones become empty and surplus ones are dropped.
        for (size_t i = 0; i < schema.Columns.size(); ++i) {
            size_t at = i + kOwnColumnStart;
            std::string cell = at < columns.size() ? std::string(columns[at]) : std::string();
            const ColumnDef& columnDef = schema.Columns[i];
            // Missing cells are not tested, because the column count has already been reported.
            if (at < columns.size() && !CellIsValid(columnDef.Type, cell)) {
                report.Add(m_File, lineNumber,
                           "row " + std::to_string(*id) + ": `" + columnDef.Name + "` is '" + cell + "', expected " +
                               TypeName(columnDef.Type));
            }
            row.Columns.push_back(std::move(cell));
        }
        // Taken before push_back, when the size equals the position the new row will get.
        m_Index[*id] = static_cast<int>(m_Rows.size());
        m_Rows.push_back(std::move(row));
    }
    return true;
}

// The pointer leads into m_Rows and is invalid after the next Load.
const TableRow* TableFile::Find(int id) const {
    auto it = m_Index.find(id);
    return it == m_Index.end() ? nullptr : &m_Rows[static_cast<size_t>(it->second)];
}

int TableFile::ColumnIndex(std::string_view column) const {
    if (m_Schema == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < m_Schema->Columns.size(); ++i) {
        if (m_Schema->Columns[i].Name == column) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Null for an unknown column name, or for a row too short to hold it. The pointer lives as long as
// the row's cell.
const std::string* TableFile::Cell(const TableRow& row, std::string_view column) const {
    int index = ColumnIndex(column);
    if (index < 0 || static_cast<size_t>(index) >= row.Columns.size()) {
        return nullptr;
    }
    return &row.Columns[static_cast<size_t>(index)];
}

// An unknown column name also gives 0, without any report, so a misspelt name looks like a real
// zero.
int TableFile::Int(const TableRow& row, std::string_view column) const {
    const std::string* cell = Cell(row, column);
    return cell ? ParseIntCell(*cell).value_or(0) : 0;
}

float TableFile::Float(const TableRow& row, std::string_view column) const {
    const std::string* cell = Cell(row, column);
    return cell ? ParseFloatCell(*cell).value_or(0.0f) : 0.0f;
}

bool TableFile::Bool(const TableRow& row, std::string_view column) const {
    const std::string* cell = Cell(row, column);
    return cell ? ParseBoolCell(*cell).value_or(false) : false;
}

std::string TableFile::String(const TableRow& row, std::string_view column) const {
    const std::string* cell = Cell(row, column);
    return cell ? *cell : std::string();
}

// One bad part zeroes the whole vector: "1,x,3" reads as 0,0,0.
std::array<float, 3> TableFile::Vector3(const TableRow& row, std::string_view column) const {
    const std::string* cell = Cell(row, column);
    return cell ? ParseVector3Cell(*cell).value_or(std::array<float, 3>{}) : std::array<float, 3>{};
}

}  // namespace arena
