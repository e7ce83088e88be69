/*
 * Turns a text of hexadecimal digits into a colour with channels from 0 to 1, taking one or two
 * digits per channel according to the text's length.
 */
#include "ui/frontend/KivColorUtility.h"

#include <string>

namespace arena {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

glm::vec4 KivColorUtility::ColorTryParseHtmlString(std::string_view text) {
    const std::string html = "#" + std::string(text);
    // Drops the "#" just added, so a "#" in the caller's own text counts as a digit and fails in
    // HexDigit.
    const std::string_view digits = std::string_view(html).substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return glm::vec4(0.0f);
    }
    const bool shortForm = n == 3 || n == 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Starting from ones leaves alpha at 1 when the text has only three channels.
    glm::vec4 color(1.0f);
    for (std::size_t i = 0; i < channels; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) {
                return glm::vec4(0.0f);
            }
            // Same as writing the digit twice: "8" gives 8 * 17 = 136, which is 0x88.
            value = d * 17;
        } else {
            const int high = HexDigit(digits[2 * i]);
            const int low = HexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0) {
                return glm::vec4(0.0f);
            }
            value = high * 16 + low;
        }
        color[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

}  // namespace arena
