#pragma once

#include <ostream>
#include <string>

namespace arena {

// The data check behind `arena check [--assets DIR]`: loads every data table, the configuration and both
// dictionaries under assetsDir and verifies every cross reference the game relies on. Each problem is printed
// as "<file>:<line>: <message>"; returns 1 when any problem was found, 0 otherwise.
int RunDataCheck(const std::string& assetsDir, std::ostream& out);

}  // namespace arena
