/*
 * Decodes binary row values from a byte buffer that the reader does not own, so the buffer must
 * outlive it. Reads move one shared position forward and check the bytes left first. After the
 * first failure the position stays put and later reads leave their targets unchanged, so a caller
 * can read a whole row and test Failed once.
 */
#include "platform/data/DataRowBinaryReader.h"

#include <bit>
#include <cstring>

namespace platform {

void DataRowBinaryReader::Fail(std::string reason) {
    // Later failures are ignored, so the error keeps the offset where reading first went wrong.
    if (m_Failed) {
        return;
    }
    m_Failed = true;
    m_Error.ByteOffset = static_cast<int>(m_Position);
    m_Error.Reason = std::move(reason);
}

bool DataRowBinaryReader::ReadBytes(std::uint8_t* out, std::size_t count) {
    if (m_Failed) {
        return false;
    }
    // Compared with the bytes left rather than by adding to the position, which could wrap for a
    // huge count.
    if (count > Remaining()) {
        Fail("unexpected end of data");
        return false;
    }
    // A zero count may come with a null buffer, which memcpy must not be given.
    if (count > 0) {
        std::memcpy(out, m_Bytes + m_Position, count);
    }
    m_Position += count;
    return true;
}

bool DataRowBinaryReader::Skip(std::size_t count) {
    if (m_Failed) {
        return false;
    }
    if (count > Remaining()) {
        Fail("unexpected end of data");
        return false;
    }
    m_Position += count;
    return true;
}

bool DataRowBinaryReader::Read7BitEncodedUInt32(std::uint32_t& value) {
    std::uint32_t result = 0;
    // Each byte adds seven bits, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. The fifth byte
    // is checked before it is consumed, so the error offset points at it.
    for (int shift = 0; shift < 35; shift += 7) {
        // The fifth byte may only carry the top four bits of a 32-bit value.
        if (!m_Failed && shift == 28 && Remaining() > 0 && (m_Bytes[m_Position] & 0xF0) != 0) {
            Fail("7-bit encoded integer is too long");
            return false;
        }
        std::uint8_t byte = 0;
        if (!ReadBytes(&byte, 1)) {
            return false;
        }
        result |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            value = result;
            return true;
        }
    }
    return false;  // unreachable: the fifth byte never has its high bit set here
}

bool DataRowBinaryReader::Read7BitEncodedInt32(int& value) {
    std::uint32_t raw = 0;
    if (!Read7BitEncodedUInt32(raw)) {
        return false;
    }
    // Negative values travel as their unsigned bit pattern, so FF FF FF FF 0F reads back as -1.
    value = static_cast<int>(raw);
    return true;
}

bool DataRowBinaryReader::ReadFloats(float* values, int count) {
    for (int i = 0; i < count; ++i) {
        std::uint8_t b[4];
        if (!ReadBytes(b, 4)) {
            return false;
        }
        // Built by shifts, so the result does not depend on the host's byte order: 00 00 80 3F
        // becomes 0x3F800000, which is 1.0.
        const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                   (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        values[i] = std::bit_cast<float>(bits);
    }
    return true;
}

void DataRowBinaryReader::operator()(float& value) {
    ReadFloats(&value, 1);
}

void DataRowBinaryReader::operator()(bool& value) {
    std::uint8_t byte = 0;
    if (ReadBytes(&byte, 1)) {
        // Any nonzero byte counts as true.
        value = byte != 0;
    }
}

void DataRowBinaryReader::operator()(std::string& value) {
    std::uint32_t length = 0;
    if (!Read7BitEncodedUInt32(length)) {
        return;
    }
    // Checked before assigning, so a corrupt length neither reads past the buffer nor causes a
    // huge allocation.
    if (length > Remaining()) {
        Fail("string length runs past the end of data");
        return;
    }
    value.assign(reinterpret_cast<const char*>(m_Bytes + m_Position), length);
    m_Position += length;
}

void DataRowBinaryReader::operator()(glm::vec2& value) {
    float v[2];
    // Components go to a local array first, so a value cut short leaves the target untouched. The
    // other compound reads do the same.
    if (ReadFloats(v, 2)) {
        value = glm::vec2(v[0], v[1]);
    }
}

void DataRowBinaryReader::operator()(glm::vec3& value) {
    float v[3];
    if (ReadFloats(v, 3)) {
        value = glm::vec3(v[0], v[1], v[2]);
    }
}

void DataRowBinaryReader::operator()(glm::vec4& value) {
    float v[4];
    if (ReadFloats(v, 4)) {
        value = glm::vec4(v[0], v[1], v[2], v[3]);
    }
}

void DataRowBinaryReader::operator()(glm::quat& value) {
    float v[4];
    if (ReadFloats(v, 4)) {
        // The data holds x, y, z, w, but GLM's constructor takes w first.
        value = glm::quat(v[3], v[0], v[1], v[2]);
    }
}

void DataRowBinaryReader::operator()(Rect& value) {
    float v[4];
    if (ReadFloats(v, 4)) {
        value = Rect{v[0], v[1], v[2], v[3]};
    }
}

void DataRowBinaryReader::operator()(Color& value) {
    float v[4];
    if (ReadFloats(v, 4)) {
        value = Color{v[0], v[1], v[2], v[3]};
    }
}

void DataRowBinaryReader::operator()(Color32& value) {
    // Components are single bytes here, not floats as in Color.
    std::uint8_t v[4];
    if (ReadBytes(v, 4)) {
        value = Color32{v[0], v[1], v[2], v[3]};
    }
}

}  // namespace platform
