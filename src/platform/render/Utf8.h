#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Texts come from dictionaries, layouts and player names: malformed bytes must not break a frame.
struct Utf8 {
    static constexpr char32_t Replacement = 0xFFFD;

    // Code points of the text; every malformed or overlong sequence, surrogate or value above U+10FFFF becomes
    // one Replacement and decoding goes on after it.
    static std::vector<char32_t> Decode(std::string_view text);
};

}  // namespace platform
