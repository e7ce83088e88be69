#pragma once

#include <chrono>

namespace arena {

// One championship result.
struct TournamentRecords {
    // Gold the tournament view pays once per round of three results, win or lose. Not stored.
    static constexpr int Rewards = 1000;

    std::chrono::system_clock::time_point MatchTime{};
    bool Win = false;

    bool operator==(const TournamentRecords&) const = default;
};

}  // namespace arena
