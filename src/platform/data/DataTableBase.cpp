/*
 * Turns a whole text or binary table into rows and writes rows back in binary form. Both readers
 * work the same way: cut out one record, have a fresh row from NewDataRow parse it, check its id,
 * and collect it in a local list. AddDataRows runs only after the last record has passed, which is
 * why an early return leaves the table as it was. Storage itself belongs to the derived class.
 */
#include "platform/data/DataTableBase.h"

#include <unordered_set>

#include "platform/base/Format.h"

namespace platform {

namespace {

// Counts '\r' as blank because lines are cut at '\n', which leaves the '\r' of a CRLF end in
// place.
bool IsBlank(std::string_view line) {
    for (const char c : line) {
        if (c != ' ' && c != '\t' && c != '\r') {
            return false;
        }
    }
    return true;
}

// Looks past spaces and quotes but not tabs, so "#id counts as a comment while a '#' in the second
// column does not.
bool IsComment(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '"')) {
        ++i;
    }
    return i < line.size() && line[i] == '#';
}

}  // namespace

std::string DataTableBase::FullName() const {
    return m_Variant.empty() ? m_Name : m_Name + "_" + m_Variant;
}

bool DataTableBase::ParseText(std::string_view text, std::string& error) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first column and hide a '#' there.
    if (text.substr(0, bom.size()) == bom) {
        text.remove_prefix(bom.size());
    }
    std::vector<std::unique_ptr<DataRowBase>> rows;
    std::unordered_set<int> ids;
    int lineNumber = 0;
    std::size_t start = 0;
    // Uses <= so that the end of the text closes the last line. For "a\nb" start goes 0, 2, 4 and
    // stops past size 3; after a final '\n' one empty line is seen and skipped as blank.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before the skip below, so messages match the line numbers an editor shows.
        ++lineNumber;
        if (IsBlank(line) || IsComment(line)) {
            continue;
        }
        std::unique_ptr<DataRowBase> row = NewDataRow();
        DataRowParseError rowError;
        if (!row->ParseDataRow(line, &rowError)) {
            error = Format("Data table '{0}' line {1}, {2}.", FullName(), lineNumber, rowError.Describe());
            return false;
        }
        // HasDataRow finds ids from earlier parses, ids finds repeats within this text; the new
        // rows are not in the table yet.
        if (HasDataRow(row->Id()) || !ids.insert(row->Id()).second) {
            error = Format("Data table '{0}' line {1}, column 1: id {2} is already in the table.", FullName(),
                           lineNumber, row->Id());
            return false;
        }
        rows.push_back(std::move(row));
    }
    AddDataRows(std::move(rows));
    return true;
}

bool DataTableBase::ParseBytes(const std::uint8_t* bytes, std::size_t size, std::string& error) {
    std::vector<std::unique_ptr<DataRowBase>> rows;
    std::unordered_set<int> ids;
    DataRowBinaryReader reader(bytes, size);
    int rowNumber = 0;
    while (reader.Remaining() > 0) {
        ++rowNumber;
        std::uint32_t length = 0;
        if (!reader.Read7BitEncodedUInt32(length) || length > reader.Remaining()) {
            error = Format("Data table '{0}' row {1}: row length runs past the end of data at byte {2}.", FullName(),
                           rowNumber, reader.Position());
            return false;
        }
        // The row parses straight from the buffer, so the reader stays at the row's start until
        // Skip moves it.
        const std::size_t rowStart = reader.Position();
        std::unique_ptr<DataRowBase> row = NewDataRow();
        DataRowParseError rowError;
        if (!row->ParseDataRow(bytes + rowStart, length, &rowError)) {
            error = Format("Data table '{0}' row {1} (at byte {2}), {3}.", FullName(), rowNumber, rowStart,
                           rowError.Describe());
            return false;
        }
        if (HasDataRow(row->Id()) || !ids.insert(row->Id()).second) {
            error =
                Format("Data table '{0}' row {1}: id {2} is already in the table.", FullName(), rowNumber, row->Id());
            return false;
        }
        rows.push_back(std::move(row));
        // Skip the whole declared length: a newer writer may append columns an older reader does not know.
        reader.Skip(length);
    }
    AddDataRows(std::move(rows));
    return true;
}

void DataTableBase::WriteBytes(DataRowBinaryWriter& writer) const {
    DataRowBinaryWriter rowWriter;
    for (int i = 0; i < Count(); ++i) {
        // Each row goes to a scratch writer first because its length must precede its bytes. A
        // 300-byte row is written as AC 02, then the 300 bytes.
        rowWriter.Clear();
        GetDataRowBaseAt(i)->WriteDataRow(rowWriter);
        writer.Write7BitEncodedUInt32(static_cast<std::uint32_t>(rowWriter.Bytes().size()));
        writer.WriteBytes(rowWriter.Bytes().data(), rowWriter.Bytes().size());
    }
}

}  // namespace platform
