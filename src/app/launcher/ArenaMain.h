#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace arena {

// The `arena` command: args without the program name. Output for the user goes to out, usage errors to err,
// logs to standard error. Returns the process exit status.
int ArenaMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace arena
