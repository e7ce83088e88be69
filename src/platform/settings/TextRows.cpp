/*
 * Cuts tab-separated text into lines and columns without copying: the results are views into the
 * caller's text, which must outlive them.
 */
#include "platform/settings/TextRows.h"

namespace platform {

std::string_view StripBom(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    return text;
}

// The text "a\r\n\nb\n" gives "a", "" and "b". Empty lines are kept so that an index still matches
// its line number, and a final line break adds no extra line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Returns at least one column, even for an empty line. Quotes do not protect a tab, which splits
// the line even between them.
std::vector<std::string_view> SplitColumns(std::string_view line) {
    std::vector<std::string_view> columns;
    while (true) {
        const std::size_t end = line.find('\t');
        std::string_view column = line.substr(0, end);
        while (!column.empty() && column.front() == '"') {
            column.remove_prefix(1);
        }
        while (!column.empty() && column.back() == '"') {
            column.remove_suffix(1);
        }
        columns.push_back(column);
        if (end == std::string_view::npos) {
            break;
        }
        line.remove_prefix(end + 1);
    }
    return columns;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace platform
