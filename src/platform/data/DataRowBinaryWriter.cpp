/*
 * Appends values to a growing byte buffer in the layout the binary reader expects. Compound values
 * are broken down into their components, written in a fixed order with no tags or padding, so any
 * change of order or width here must be matched in the reader.
 */
#include "platform/data/DataRowBinaryWriter.h"

#include <bit>

namespace platform {

void DataRowBinaryWriter::Write7BitEncodedUInt32(std::uint32_t value) {
    // Emits seven bits at a time while more remain, with the high bit marking a following byte.
    // 300 becomes AC 02, and values below 128 take one byte.
    while (value >= 0x80) {
        m_Bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    m_Bytes.push_back(static_cast<std::uint8_t>(value));
}

void DataRowBinaryWriter::operator()(const float& value) {
    // The bits are written lowest byte first whatever the host's byte order.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    m_Bytes.push_back(static_cast<std::uint8_t>(bits));
    m_Bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    m_Bytes.push_back(static_cast<std::uint8_t>(bits >> 16));
    m_Bytes.push_back(static_cast<std::uint8_t>(bits >> 24));
}

void DataRowBinaryWriter::operator()(const std::string& value) {
    // The length counts bytes, not characters, so multi-byte UTF-8 text reads back whole.
    Write7BitEncodedUInt32(static_cast<std::uint32_t>(value.size()));
    m_Bytes.insert(m_Bytes.end(), value.begin(), value.end());
}

void DataRowBinaryWriter::operator()(const glm::vec2& value) {
    (*this)(value.x);
    (*this)(value.y);
}

void DataRowBinaryWriter::operator()(const glm::vec3& value) {
    (*this)(value.x);
    (*this)(value.y);
    (*this)(value.z);
}

void DataRowBinaryWriter::operator()(const glm::vec4& value) {
    (*this)(value.x);
    (*this)(value.y);
    (*this)(value.z);
    (*this)(value.w);
}

// Written as x, y, z, w; the reader reorders them for GLM's constructor.
void DataRowBinaryWriter::operator()(const glm::quat& value) {
    (*this)(value.x);
    (*this)(value.y);
    (*this)(value.z);
    (*this)(value.w);
}

void DataRowBinaryWriter::operator()(const Rect& value) {
    (*this)(value.X);
    (*this)(value.Y);
    (*this)(value.Width);
    (*this)(value.Height);
}

void DataRowBinaryWriter::operator()(const Color& value) {
    (*this)(value.R);
    (*this)(value.G);
    (*this)(value.B);
    (*this)(value.A);
}

void DataRowBinaryWriter::operator()(const Color32& value) {
    m_Bytes.push_back(value.R);
    m_Bytes.push_back(value.G);
    m_Bytes.push_back(value.B);
    m_Bytes.push_back(value.A);
}

}  // namespace platform
