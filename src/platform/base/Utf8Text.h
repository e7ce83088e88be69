#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Table text and names reach JSON writers and the check; both need to know where a text stops being UTF-8.
// Overlong forms, surrogates and values above U+10FFFF count as invalid, as a strict decoder sees them.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);
// Bytes of the well-formed sequence starting at text[i] (1 for ASCII, 2 to 4 otherwise), or 0 when it is not one.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i);

}  // namespace platform
