#include "check/CheckReport.h"

#include <utility>

namespace arena {

namespace {

// Length of the well-formed UTF-8 sequence starting at text[i] (2 to 4 bytes), or 0.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::string Printable(const std::string& text, std::size_t maxBytes) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < maxBytes) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8SequenceAt(text, i) : 0; length > 0) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
            ++i;
        }
    }
    if (i < text.size()) {
        out += "... (" + std::to_string(text.size() - i) + " more bytes)";
    }
    return out;
}

}  // namespace

void CheckReport::Add(std::string file, int line, std::string message) {
    m_Problems.push_back({Printable(file, MaxMessageBytes), line, Printable(message, MaxMessageBytes)});
}

bool CheckReport::Contains(const std::string& fragment) const {
    for (const Problem& problem : m_Problems) {
        std::string text = problem.File + ":" + std::to_string(problem.Line) + ": " + problem.Message;
        if (text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void CheckReport::Print(std::ostream& out) const {
    for (const Problem& problem : m_Problems) {
        out << problem.File << ':' << problem.Line << ": " << problem.Message << '\n';
    }
}

}  // namespace arena
