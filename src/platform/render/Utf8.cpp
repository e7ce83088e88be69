/*
 * Turns UTF-8 bytes into code points in one forward pass. The lead byte fixes the sequence length,
 * its first payload bits and the smallest value that length may encode; continuation bytes are
 * then folded in and the result is checked before it is stored. Every turn of the loop appends one
 * code point and consumes at least one byte, so malformed input cannot stall it.
 */
#include "platform/render/Utf8.h"

namespace platform {

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point uses up at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + static_cast<std::size_t>(taken) < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]);
            if ((next & 0xC0) != 0x80) {
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            value = (value << 6) | (next & 0x3F);
            ++taken;
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80.
        if (taken < length || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            out.push_back(Replacement);
        } else {
            out.push_back(value);
        }
        // A cut sequence resumes at the byte that cut it, so the next character is not lost.
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

}  // namespace platform
