#pragma once

#include <optional>
#include <string>
#include <vector>

namespace arena {

// The row ids of a tab-separated data table (lines starting with '#' are headers; the id is the second cell), in
// file order; none with `error` set when the file cannot be read or an id is not a number.
std::optional<std::vector<int>> ReadTableRowIds(const std::string& path, std::string& error);

}  // namespace arena
