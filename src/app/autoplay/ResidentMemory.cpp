/*
 * Reads the process status text and picks the resident memory figure out of it, with the parsing
 * kept apart from the file access.
 */
#include "app/autoplay/ResidentMemory.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace arena {

std::optional<long long> ParseResidentKiB(const std::string& status) {
    constexpr std::string_view key = "VmRSS:";
    std::istringstream lines(status);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, key.size(), key) != 0) {
            continue;
        }
        // from_chars does not skip leading blanks, so the padding has to be passed by hand.
        std::size_t begin = key.size();
        while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t')) {
            ++begin;
        }
        long long kib = 0;
        const char* first = line.data() + begin;
        const char* last = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(first, last, kib);
        // The number must be followed by exactly " kB" up to the line's end: "VmRSS:  5120 kB"
        // gives 5120, while another unit, a missing number or an overflow gives nullopt.
        if (ec != std::errc() || ptr == first || line.compare(ptr - line.data(), std::string::npos, " kB") != 0) {
            return std::nullopt;
        }
        return kib;
    }
    return std::nullopt;
}

std::optional<long long> ReadResidentKiB() {
    std::ifstream file("/proc/self/status");
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseResidentKiB(text.str());
}

}  // namespace arena
