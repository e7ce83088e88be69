/*
 * Expands templates such as "{0:F2}" in the manner of .NET composite formatting. FormatArgs splits
 * the text into literals and items and hands the spec of a valid item to AppendTo, which writes
 * the value plain, fixed, grouped, zero-padded or by a custom pattern. Fixed does the rounding for
 * the F, N and pattern forms, and the later steps work on its digits as text. Bad input does not
 * fail: an unusable item is copied as written and an unknown spec gives the plain value.
 */
#include "platform/base/Format.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

// asFloat matters because a float arrives widened to double: 0.1f would otherwise print as
// 0.10000000149011612 instead of 0.1. Infinity and NaN are spelled out here, as to_chars would
// write "inf" and "nan".
std::string Shortest(double value, bool asFloat) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[64];
    std::to_chars_result result = asFloat ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                                          : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Fixed-point text with ties rounded away from zero on the shortest decimal form (2.25 -> "2.3").
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return Shortest(value, false);
    }
    // Large enough for the extremes: the biggest double has 309 integer digits, the smallest over
    // 320 fraction digits.
    char buffer[512];
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    bool negative = text[0] == '-';
    if (negative) {
        text.erase(0, 1);
    }
    std::size_t dot = text.find('.');
    std::string intPart = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Decided before resize cuts the digit off. For 2.25 and one decimal the first dropped digit
    // is 5, so "22" is later raised to "23".
    bool roundUp = frac.size() > static_cast<std::size_t>(decimals) && frac[decimals] >= '5';
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::string digits = intPart + frac;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        // The carry runs left over the nines: 9.99 with one decimal has the digits "99", which
        // become "00" and then "100", read as "10.0".
        while (i >= 0 && digits[i] == '9') {
            digits[i--] = '0';
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i];
        }
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) {
        out += '.' + digits.substr(digits.size() - decimals);
    }
    // No minus on a rounded zero: -0.04 with one decimal gives "0.0".
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !allZero) ? "-" + out : out;
}

std::string GroupThousands(const std::string& fixed) {
    std::size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
    std::size_t dot = fixed.find('.');
    std::size_t intEnd = dot == std::string::npos ? fixed.size() : dot;
    std::string out = fixed.substr(0, start);
    for (std::size_t i = start; i < intEnd; ++i) {
        out += fixed[i];
        // A comma follows when the digits left form whole groups of three, so -1234567.89 becomes
        // "-1,234,567.89".
        std::size_t remaining = intEnd - i - 1;
        if (remaining > 0 && remaining % 3 == 0) {
            out += ',';
        }
    }
    out += fixed.substr(intEnd);
    return out;
}

// The sign does not count towards the width: "-5" with width 3 gives "-005". Longer numbers are
// not cut.
std::string PadInteger(std::string digits, std::size_t width) {
    bool negative = !digits.empty() && digits[0] == '-';
    std::string body = negative ? digits.substr(1) : digits;
    while (body.size() < width) {
        body.insert(body.begin(), '0');
    }
    return negative ? "-" + body : body;
}

// Reads the digits after the spec letter. None gives the fallback, while -1 for anything else but
// 0..99 sends the caller on to the pattern check, where such a spec ends as the plain value.
int ParseCount(std::string_view text, int fallback) {
    if (text.empty()) {
        return fallback;
    }
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < 0 || value > 99) {
        return -1;
    }
    return value;
}

}  // namespace

std::string NumberToString(double value) {
    return Shortest(value, false);
}

std::string NumberToString(float value) {
    return Shortest(value, true);
}

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    if (m_Kind == Kind::Text) {
        out += m_Text;
        return;
    }
    bool isInteger = m_Kind == Kind::Integer || m_Kind == Kind::Unsigned;
    double asDouble = m_Kind == Kind::Integer    ? static_cast<double>(m_Int)
                      : m_Kind == Kind::Unsigned ? static_cast<double>(m_Uint)
                                                 : m_Double;
    // Prints integers from their own field, since asDouble can lose digits beyond 2^53.
    auto plain = [&]() -> std::string {
        if (m_Kind == Kind::Integer) {
            return std::to_string(m_Int);
        }
        if (m_Kind == Kind::Unsigned) {
            return std::to_string(m_Uint);
        }
        return Shortest(m_Double, m_Kind == Kind::Float);
    };
    if (spec.empty()) {
        out += plain();
        return;
    }
    char letter = spec[0];
    if (letter == 'F' || letter == 'f' || letter == 'N' || letter == 'n' || letter == 'D' || letter == 'd') {
        int count = ParseCount(spec.substr(1), letter == 'D' || letter == 'd' ? 0 : 2);
        if (count >= 0) {
            if (letter == 'D' || letter == 'd') {
                // For a float or double, D falls through to the pattern check and ends as plain
                // output, so 1.5 with "D3" stays "1.5".
                if (isInteger) {
                    out += PadInteger(plain(), static_cast<std::size_t>(count));
                    return;
                }
            } else {
                std::string fixed = Fixed(asDouble, count);
                out += (letter == 'N' || letter == 'n') ? GroupThousands(fixed) : fixed;
                return;
            }
        }
    }
    // Custom numeric patterns made of '0', '#' and one '.', such as "00" or "0.0".
    std::size_t dot = spec.find('.');
    std::string_view intPart = spec.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : spec.substr(dot + 1);
    auto onlyDigits = [](std::string_view s) { return s.find_first_not_of("0#") == std::string_view::npos; };
    if (!onlyDigits(intPart) || !onlyDigits(fracPart)) {
        out += plain();
        return;
    }
    std::size_t minInt = 0;
    for (char c : intPart) {
        minInt += c == '0';
    }
    std::size_t minFrac = 0;
    for (char c : fracPart) {
        minFrac += c == '0';
    }
    std::string fixed = Fixed(asDouble, static_cast<int>(fracPart.size()));
    // Trim optional ('#') fraction digits that are zero.
    if (!fracPart.empty()) {
        std::size_t fracStart = fixed.find('.') + 1;
        // Stops at the digits demanded by '0'. With "0.##", 1.5 is "1.50" and becomes "1.5", while
        // 2 goes from "2.00" to "2." and then loses the point.
        while (fixed.size() > fracStart + minFrac && fixed.back() == '0') {
            fixed.pop_back();
        }
        if (fixed.back() == '.') {
            fixed.pop_back();
        }
    }
    std::size_t fixedDot = fixed.find('.');
    std::string intDigits = fixed.substr(0, fixedDot);
    std::string rest = fixedDot == std::string::npos ? "" : fixed.substr(fixedDot);
    // Without a '0' before the point the lone zero is dropped: "#.##" writes 0.5 as ".5" and -0.5
    // as "-.5".
    if (minInt == 0 && (intDigits == "0" || intDigits == "-0") && !rest.empty()) {
        intDigits = intDigits[0] == '-' ? "-" : "";
    }
    if (intDigits == "-0" && rest.empty()) {
        intDigits = "0";
    }
    out += PadInteger(intDigits, minInt) + rest;
}

std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Doubled braces are taken first, or "{{" would be read as the start of an item.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        // "{0,8:F2}" splits into index "0", alignment "8" and spec "F2".
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::size_t colon = item.find(':');
        std::string_view indexText = item.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        std::size_t comma = indexText.find(',');  // alignment is accepted and ignored
        indexText = indexText.substr(0, comma);
        std::size_t index = 0;
        auto [ptr, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // ptr must reach the end, so "{0x}" does not pass as index 0; like "{5}" with two
        // arguments it stays in the text.
        if (indexText.empty() || ec != std::errc() || ptr != indexText.data() + indexText.size() || index >= count) {
            out.append(format.substr(i, close - i + 1));
        } else {
            args[index].AppendTo(out, spec);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace platform
