/*
 * Reads the second cell of each data line as an integer, stopping at the first bad one so that a
 * caller never gets a partial list. Duplicate ids are kept.
 */
#include "app/balance/TableRowIds.h"

#include <charconv>
#include <fstream>

#include "platform/base/Format.h"

namespace arena {

std::optional<std::vector<int>> ReadTableRowIds(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = platform::Format("Cannot read the table '{0}'.", path);
        return std::nullopt;
    }
    std::vector<int> ids;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so the number in an error matches the line in the file.
        ++number;
        // Files with Windows line ends leave a carriage return, which would otherwise spoil an id
        // in the last cell.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t first = line.find('\t');
        if (first == std::string::npos) {
            continue;
        }
        const std::size_t second = line.find('\t', first + 1);
        const std::string cell =
            line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        int id = 0;
        const char* end = cell.data() + cell.size();
        auto [ptr, ec] = std::from_chars(cell.data(), end, id);
        // The whole cell must be used up: "12a" stops early and fails, as do " 12", "+12" and a
        // number too large for int. A minus sign is accepted.
        if (cell.empty() || ec != std::errc() || ptr != end) {
            error = platform::Format("'{0}' line {1}: the id '{2}' is not a whole number.", path, number, cell);
            return std::nullopt;
        }
        ids.push_back(id);
    }
    return ids;
}

}  // namespace arena
