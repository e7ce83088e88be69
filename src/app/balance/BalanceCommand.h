#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace arena {

// `arena balance ...` (the arguments after "balance"): plays the planned matches in worker processes of this
// program, prints the table, writes balance.csv, matches.csv and balance.svg into the out folder. Exit status 0
// when every match came to a result, 1 when one did not, 2 for a bad argument or unreadable tables.
class BalanceCommand {
public:
    static int Run(const std::vector<std::string>& args, const std::string& defaultAssetsDir, std::ostream& out,
                   std::ostream& err);
};

}  // namespace arena
