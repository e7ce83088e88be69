/*
 * Converts the text of one table cell into a number, a flag or a small compound value. Scalars are
 * trimmed, stripped of a leading plus and given to std::from_chars, which must consume everything.
 * Compound types cut the text at commas and run a scalar parser on each part, so spaces around a
 * component are accepted too. Results are built in locals and stored only once the whole text has
 * parsed.
 */
#include "platform/data/DataValueParser.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace platform {

namespace {

// Needed because std::from_chars takes a leading '-' but rejects '+'. So "+5" becomes "5", while
// "+" is passed on unchanged and fails there.
std::string_view StripPlus(std::string_view text) {
    // A lone sign is not a number; "+-1" must not slip through as -1.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

std::string_view DataValueParser::TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

bool DataValueParser::TryParseInt(std::string_view text, int& value) {
    text = StripPlus(TrimSpaces(text));
    if (text.empty()) {
        return false;
    }
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // An overflow sets ec, while trailing text leaves ptr short of end: "12a" stops at the 'a' and
    // fails.
    if (ec != std::errc() || ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

bool DataValueParser::TryParseFloat(std::string_view text, float& value) {
    text = StripPlus(TrimSpaces(text));
    if (text.empty()) {
        return false;
    }
    float parsed = 0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal separator is '.' on every machine, and it
    // needs no terminating zero, which a view into a longer line lacks.
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end) {
        return false;
    }
    value = parsed;
    return true;
}

bool DataValueParser::TryParseBool(std::string_view text, bool& value) {
    text = TrimSpaces(text);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The cast matters because std::tolower is undefined for negative char values, such as
            // UTF-8 bytes where char is signed. Only a is lowered, so b must be given in lower
            // case.
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsNoCase(text, "true")) {
        value = true;
        return true;
    }
    if (equalsNoCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

bool DataValueParser::TryParseFloats(std::string_view text, float* values, int count) {
    float parsed[4] = {};
    // Guards the four-element buffer; a larger count would write past it.
    if (count < 1 || count > 4) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i == count - 1;
        // A comma must follow each part except the last. With count 3, "1,2" fails at i = 1
        // because no comma is left; with count 2, "1,2,3" fails at i = 1 because one still is.
        if (last != (comma == std::string_view::npos)) {
            return false;  // too few or too many parts
        }
        const std::string_view part = last ? text : text.substr(0, comma);
        // An empty part fails here, so "1,,3" is rejected rather than read as zero.
        if (!TryParseFloat(part, parsed[i])) {
            return false;
        }
        if (!last) {
            text.remove_prefix(comma + 1);
        }
    }
    for (int i = 0; i < count; ++i) {
        values[i] = parsed[i];
    }
    return true;
}

bool DataValueParser::TryParseVector2(std::string_view text, glm::vec2& value) {
    float v[2];
    if (!TryParseFloats(text, v, 2)) {
        return false;
    }
    value = glm::vec2(v[0], v[1]);
    return true;
}

bool DataValueParser::TryParseVector3(std::string_view text, glm::vec3& value) {
    float v[3];
    if (!TryParseFloats(text, v, 3)) {
        return false;
    }
    value = glm::vec3(v[0], v[1], v[2]);
    return true;
}

bool DataValueParser::TryParseVector4(std::string_view text, glm::vec4& value) {
    float v[4];
    if (!TryParseFloats(text, v, 4)) {
        return false;
    }
    value = glm::vec4(v[0], v[1], v[2], v[3]);
    return true;
}

bool DataValueParser::TryParseQuaternion(std::string_view text, glm::quat& value) {
    float v[4];
    if (!TryParseFloats(text, v, 4)) {
        return false;
    }
    // Tables write x,y,z,w; GLM's constructor takes w first.
    value = glm::quat(v[3], v[0], v[1], v[2]);
    return true;
}

bool DataValueParser::TryParseRect(std::string_view text, Rect& value) {
    float v[4];
    if (!TryParseFloats(text, v, 4)) {
        return false;
    }
    value = Rect{v[0], v[1], v[2], v[3]};
    return true;
}

bool DataValueParser::TryParseColor(std::string_view text, Color& value) {
    float v[4];
    if (!TryParseFloats(text, v, 4)) {
        return false;
    }
    // Components are stored as written, with no clamping to a range.
    value = Color{v[0], v[1], v[2], v[3]};
    return true;
}

bool DataValueParser::TryParseColor32(std::string_view text, Color32& value) {
    std::uint8_t v[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i == 3;
        if (last != (comma == std::string_view::npos)) {
            return false;
        }
        int component = 0;
        // Checked as int before narrowing, since 256 cast to a byte would become 0. The parts go
        // through TryParseInt, so "1.0" is rejected.
        if (!TryParseInt(last ? text : text.substr(0, comma), component) || component < 0 || component > 255) {
            return false;
        }
        v[i] = static_cast<std::uint8_t>(component);
        if (!last) {
            text.remove_prefix(comma + 1);
        }
    }
    value = Color32{v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace platform
