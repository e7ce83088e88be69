#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

// A base-ten whole number that is the whole text: no sign but a '-' (and that only when negatives are allowed), no
// spaces, nothing after it, and in the type's range. What command-line options and settings values are read with.
template <typename T>
bool ParseWholeNumber(std::string_view text, T& out, bool allowNegative = std::is_signed_v<T>) {
    static_assert(std::is_integral_v<T>, "whole numbers only");
    if (text.empty() || (!allowNegative && text.front() == '-')) {
        return false;
    }
    const char* end = text.data() + text.size();
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace platform
