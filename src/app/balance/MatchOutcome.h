#pragma once

#include <string>

#include "app/balance/BalanceJob.h"

namespace arena {

enum class MatchResult { Won, Tied, Failed, NoResult };

// What one worker's match came to, read from its report line.
struct MatchOutcome {
    BalanceJob Job;
    MatchResult Result = MatchResult::NoResult;
    // Game seconds from start to finish. [Units: s]
    double MatchSeconds = 0.0;
    int TowersBuilt = 0;
    int KnockOvers = 0;
    // Why the match has no result (empty when it has one).
    std::string Problem;

    // Reads the worker's standard output (its last JSON line is the report) and exit status. A report of
    // another mode or level than the job asked for, or a worker that ended badly, gives NoResult with the reason.
    static MatchOutcome FromReport(const BalanceJob& job, const std::string& output, int exitStatus);
};

const char* MatchResultName(MatchResult result);

}  // namespace arena
