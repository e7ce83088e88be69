#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/data/DataRowBase.h"

namespace platform {

// The type-independent part of a table: its name, variant, and the text and binary table readers.
// A parse either adds every row of the text or, on the first bad row, none at all.
class DataTableBase {
public:
    DataTableBase(std::string name, std::string variant) : m_Name(std::move(name)), m_Variant(std::move(variant)) {}
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::string& VariantName() const { return m_Variant; }
    // "Level", or "Level_Hard" for a variant: the name the table was loaded by.
    std::string FullName() const;

    virtual std::type_index RowType() const = 0;
    virtual int Count() const = 0;
    virtual bool HasDataRow(int id) const = 0;
    virtual const DataRowBase* GetDataRowBase(int id) const = 0;
    virtual const DataRowBase* GetDataRowBaseAt(int index) const = 0;
    virtual void RemoveAllDataRows() = 0;

    // Text table: one row per line; blank lines and lines whose first column starts with '#' are skipped; CRLF line
    // ends and a UTF-8 byte order mark are accepted. On failure error names the table, the 1-based line, the
    // 0-based column and the bad text.
    bool ParseText(std::string_view text, std::string& error);
    // Binary table: every row is a 7-bit encoded byte length followed by that many bytes of the binary row form.
    bool ParseBytes(const std::uint8_t* bytes, std::size_t size, std::string& error);
    void WriteBytes(DataRowBinaryWriter& writer) const;

protected:
    virtual std::unique_ptr<DataRowBase> NewDataRow() const = 0;
    // Rows come in checked: their ids are new to the table and distinct.
    virtual void AddDataRows(std::vector<std::unique_ptr<DataRowBase>> rows) = 0;

private:
    std::string m_Name;
    std::string m_Variant;
};

}  // namespace platform
