#pragma once

#include <optional>
#include <string>

namespace arena {

// The process's resident set as the kernel reports it ("VmRSS:" in /proc/self/status). [Units: KiB]
// None where the file or the line is missing (not Linux, a locked-down /proc).
std::optional<long long> ReadResidentKiB();

// The same from a status text, for tests.
std::optional<long long> ParseResidentKiB(const std::string& status);

}  // namespace arena
