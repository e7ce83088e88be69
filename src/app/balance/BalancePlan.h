#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/balance/BalanceJob.h"
#include "app/balance/BalanceOptions.h"

namespace arena {

// The matches a balance run plays, in a fixed order (tutorial, levels, championships; seeds ascending within
// each), and the command line each worker process is given.
class BalancePlan {
public:
    // Checks the named levels against the tables' rows; none with `error` naming a level the table lacks.
    static std::optional<std::vector<BalanceJob>> Build(const BalanceOptions& options,
                                                        const std::vector<int>& levelRows,
                                                        const std::vector<int>& champRows, std::string& error);
    // The arguments after the program name: one headless autoplay match on its own data folder.
    static std::vector<std::string> WorkerArgs(const BalanceJob& job, const BalanceOptions& options,
                                               const std::string& dataDir);
};

}  // namespace arena
