/*
 * Parses a row from text or binary and writes it back as binary, always with the id ahead of the
 * columns. Failures are kept in the reader and checked once at the end, so column code needs no
 * checks of its own.
 */
#include "platform/data/DataRowBase.h"

namespace platform {

bool DataRowBase::ParseDataRow(std::string_view line, DataRowParseError* error) {
    DataRowTextReader reader(line);
    int id = 0;
    if (reader.ReadId(id)) {
        // Stored before the columns are read, so a failed parse can leave the row partly filled.
        m_Id = id;
        ReadColumns(reader);
    }
    if (reader.Failed()) {
        if (error) {
            *error = reader.Error();
        }
        return false;
    }
    // Runs only after a full parse, because it gathers column values.
    GeneratePropertyArray();
    return true;
}

bool DataRowBase::ParseDataRow(const std::uint8_t* bytes, std::size_t size, DataRowParseError* error) {
    DataRowBinaryReader reader(bytes, size);
    int id = 0;
    if (reader.Read7BitEncodedInt32(id)) {
        m_Id = id;
        ReadColumns(reader);
    }
    if (reader.Failed()) {
        if (error) {
            *error = reader.Error();
        }
        return false;
    }
    GeneratePropertyArray();
    return true;
}

void DataRowBase::WriteDataRow(DataRowBinaryWriter& writer) const {
    writer.Write7BitEncodedInt32(m_Id);
    WriteColumns(writer);
}

}  // namespace platform
