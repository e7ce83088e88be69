#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Strips a UTF-8 byte order mark.
std::string_view StripBom(std::string_view text);
// Splits text into lines at '\n', dropping a trailing '\r' of each line.
std::vector<std::string_view> SplitLines(std::string_view text);
// Splits a line at tabs, trimming '"' at both ends of each column.
std::vector<std::string_view> SplitColumns(std::string_view line);
// True for a line of only spaces and tabs.
bool IsBlank(std::string_view line);

}  // namespace platform
