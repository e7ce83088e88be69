#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/data/DataMath.h"
#include "platform/data/DataRowParseError.h"

namespace platform {

// Reads the binary row form: 7-bit encoded integers (low seven bits first, high bit on every byte but the last),
// little-endian IEEE singles, one byte per boolean, strings as a 7-bit encoded byte length and UTF-8 bytes, compound
// values as their float (or byte) components. Like the text reader it keeps the first failure and skips later reads.
class DataRowBinaryReader {
public:
    DataRowBinaryReader(const std::uint8_t* bytes, std::size_t size) : m_Bytes(bytes), m_Size(bytes ? size : 0) {}

    bool Read7BitEncodedInt32(int& value);
    bool Read7BitEncodedUInt32(std::uint32_t& value);

    void operator()(int& value) { Read7BitEncodedInt32(value); }
    void operator()(float& value);
    void operator()(bool& value);
    void operator()(std::string& value);
    void operator()(glm::vec2& value);
    void operator()(glm::vec3& value);
    void operator()(glm::vec4& value);
    void operator()(glm::quat& value);
    void operator()(Rect& value);
    void operator()(Color& value);
    void operator()(Color32& value);

    bool Skip(std::size_t count);

    bool Failed() const { return m_Failed; }
    const DataRowParseError& Error() const { return m_Error; }
    std::size_t Position() const { return m_Position; }
    std::size_t Remaining() const { return m_Size - m_Position; }

private:
    bool ReadFloats(float* values, int count);
    bool ReadBytes(std::uint8_t* out, std::size_t count);
    void Fail(std::string reason);

    const std::uint8_t* m_Bytes;
    std::size_t m_Size;
    std::size_t m_Position = 0;
    bool m_Failed = false;
    DataRowParseError m_Error;
};

}  // namespace platform
