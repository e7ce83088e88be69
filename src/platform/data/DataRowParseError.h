#pragma once

#include <string>

namespace platform {

// Why a row did not parse: the 0-based column (text rows) or byte offset (binary rows), the offending text and the
// reason (a full phrase that quotes the text). The table that owns the row adds its name and line.
struct DataRowParseError {
    int Column = -1;
    int ByteOffset = -1;
    std::string Text;
    std::string Reason;

    std::string Describe() const;
};

}  // namespace platform
