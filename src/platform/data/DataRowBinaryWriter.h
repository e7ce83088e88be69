/*
 * Collects encoded values in one buffer through the same call syntax as the readers, which lets a
 * row's single column list serve for both reading and writing. Values come out in call order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DataMath.h"

namespace platform {

// Writes the binary row form that DataRowBinaryReader reads (tools, and round-trip tests of every row class).
class DataRowBinaryWriter {
public:
    // Negative values go through unsigned and take five bytes.
    void Write7BitEncodedInt32(int value) { Write7BitEncodedUInt32(static_cast<std::uint32_t>(value)); }
    void Write7BitEncodedUInt32(std::uint32_t value);

    // Operands are const references because a row is const while it is written.
    void operator()(const int& value) { Write7BitEncodedInt32(value); }
    void operator()(const float& value);
    void operator()(const bool& value) { m_Bytes.push_back(value ? 1 : 0); }
    void operator()(const std::string& value);
    void operator()(const glm::vec2& value);
    void operator()(const glm::vec3& value);
    void operator()(const glm::vec4& value);
    void operator()(const glm::quat& value);
    void operator()(const Rect& value);
    void operator()(const Color& value);
    void operator()(const Color32& value);

    // Appends raw bytes with no length prefix, so the reading side must know the size.
    void WriteBytes(const std::uint8_t* bytes, std::size_t size) { m_Bytes.insert(m_Bytes.end(), bytes, bytes + size); }

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    // Moves the buffer out instead of copying it.
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_Bytes); }
    void Clear() { m_Bytes.clear(); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace platform
