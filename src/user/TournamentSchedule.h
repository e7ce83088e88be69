#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "user/TournamentRecords.h"

namespace arena {

// The daily tournament rounds: a round starts every day at the hour and minute the player registered. Days are
// counted on the record's clock (the system clock's calendar), so a round keeps its length across midnight.
class TournamentSchedule {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // That calendar day of `when`, at the registration hour and minute.
    static TimePoint RoundStartOn(TimePoint when, TimePoint registerTime);
    // Today's round start, or tomorrow's once today's has come.
    static TimePoint NextRoundStart(TimePoint now, TimePoint registerTime);
    // Yesterday at the registration hour and minute: results before it belong to an old round.
    static TimePoint YesterdayRoundStart(TimePoint now, TimePoint registerTime);
    // Removes the results of old rounds; true when any went.
    static bool DropOldRecords(std::vector<TournamentRecords>& records, TimePoint now, TimePoint registerTime);
    // Whole seconds left until `target` as hours:minutes:seconds, each at least two digits (hours may pass 23);
    // a moment already gone reads 00:00:00.
    static std::string CountDown(TimePoint now, TimePoint target);
};

}  // namespace arena
