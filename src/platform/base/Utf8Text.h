#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Table text and names reach JSON writers and the check; both need to know where a text stops being UTF-8.
// Overlong forms, surrogates and values above U+10FFFF count as invalid, as a strict decoder sees them.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);

}  // namespace platform
