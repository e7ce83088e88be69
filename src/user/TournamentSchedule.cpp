/*
 * Derives round times from one rule, the UTC calendar day of a moment plus the registration's time
 * of day, so the next start and the cut-off for old results agree.
 */
#include "user/TournamentSchedule.h"

#include <algorithm>
#include <cstdio>

namespace arena {

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::minutes;

}  // namespace

TournamentSchedule::TimePoint TournamentSchedule::RoundStartOn(TimePoint when, TimePoint registerTime) {
    const auto registerDay = floor<days>(registerTime);
    // Seconds are cut: a registration at 08:30:45 gives rounds at 08:30:00.
    const auto timeOfDay = floor<minutes>(registerTime - registerDay);
    return floor<days>(when) + timeOfDay;
}

TournamentSchedule::TimePoint TournamentSchedule::NextRoundStart(TimePoint now, TimePoint registerTime) {
    const TimePoint today = RoundStartOn(now, registerTime);
    // The comparison is strict, so at the very moment of today's start the answer is already
    // tomorrow's.
    return today > now ? today : today + days{1};
}

TournamentSchedule::TimePoint TournamentSchedule::YesterdayRoundStart(TimePoint now, TimePoint registerTime) {
    return RoundStartOn(now, registerTime) - days{1};
}

bool TournamentSchedule::DropOldRecords(std::vector<TournamentRecords>& records, TimePoint now,
                                        TimePoint registerTime) {
    const TimePoint oldest = YesterdayRoundStart(now, registerTime);
    // A result stamped exactly at the cut-off is kept.
    return std::erase_if(records, [oldest](const TournamentRecords& record) { return record.MatchTime < oldest; }) > 0;
}

std::string TournamentSchedule::CountDown(TimePoint now, TimePoint target) {
    // 90061 seconds left read 25:01:01.
    const long long left = std::max<long long>(0, std::chrono::floor<std::chrono::seconds>(target - now).count());
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    return text;
}

}  // namespace arena
