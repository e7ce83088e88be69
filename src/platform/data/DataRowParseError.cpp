/*
 * Describes a parse error by its column if set, else its byte offset, else the reason alone.
 */
#include "platform/data/DataRowParseError.h"

#include "platform/base/Format.h"

namespace platform {

std::string DataRowParseError::Describe() const {
    if (Column >= 0) {
        return Format("column {0}: {1}", Column, Reason);
    }
    if (ByteOffset >= 0) {
        return Format("byte {0}: {1}", ByteOffset, Reason);
    }
    return Reason;
}

}  // namespace platform
