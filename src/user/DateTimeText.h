#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace arena {

// Date-times of the user record as ISO 8601 UTC text with milliseconds: "2024-05-01T08:30:00.250Z".
std::string DateTimeToText(std::chrono::system_clock::time_point time);
// Reads what DateTimeToText writes (the fraction and the 'Z' are optional); nothing for any other text.
std::optional<std::chrono::system_clock::time_point> DateTimeFromText(std::string_view text);

}  // namespace arena
