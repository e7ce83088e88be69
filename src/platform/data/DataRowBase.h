#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/DataRowBinaryReader.h"
#include "platform/data/DataRowBinaryWriter.h"
#include "platform/data/DataRowParseError.h"
#include "platform/data/DataRowTextReader.h"

namespace platform {

// Base of every table row: an integer id unique within its table, then the row class's own columns.
// Rows are filled once by a parse and read-only afterwards.
class DataRowBase {
public:
    virtual ~DataRowBase() = default;

    int Id() const { return m_Id; }

    // Text form: one tab-separated line. Returns false (and fills error when given) on a missing or malformed column.
    bool ParseDataRow(std::string_view line, DataRowParseError* error = nullptr);
    // Binary form: the id, then the columns in order.
    bool ParseDataRow(const std::uint8_t* bytes, std::size_t size, DataRowParseError* error = nullptr);
    void WriteDataRow(DataRowBinaryWriter& writer) const;

    bool operator==(const DataRowBase&) const = default;

protected:
    virtual void ReadColumns(DataRowTextReader& reader) = 0;
    virtual void ReadColumns(DataRowBinaryReader& reader) = 0;
    virtual void WriteColumns(DataRowBinaryWriter& writer) const = 0;
    // Rows with numbered columns gather them into their property arrays here, once per parse.
    virtual void GeneratePropertyArray() {}

    int m_Id = 0;
};

// Binds a row class's one column list to both readers and the writer. The row class declares
//     template <typename Self, typename Io> static void Columns(Self& self, Io& io)
// that visits its fields in column order, and befriends DataRow<itself>.
template <typename Derived>
class DataRow : public DataRowBase {
public:
    bool operator==(const DataRow&) const = default;

protected:
    void ReadColumns(DataRowTextReader& reader) override { Derived::Columns(static_cast<Derived&>(*this), reader); }
    void ReadColumns(DataRowBinaryReader& reader) override { Derived::Columns(static_cast<Derived&>(*this), reader); }
    void WriteColumns(DataRowBinaryWriter& writer) const override {
        Derived::Columns(static_cast<const Derived&>(*this), writer);
    }
};

}  // namespace platform
