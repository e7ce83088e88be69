/*
 * Gives a match its two names: a fixed word for its mode, and a label for people.
 */
#include "app/balance/BalanceJob.h"

namespace arena {

const char* BalanceModeName(BalanceMode mode) {
    switch (mode) {
        case BalanceMode::Tutorial:
            return "tutorial";
        case BalanceMode::Level:
            return "level";
        case BalanceMode::Champ:
            return "champ";
    }
    return "level";
}

std::string BalanceLabel(BalanceMode mode, int row) {
    switch (mode) {
        case BalanceMode::Tutorial:
            return "Tutorial";
        case BalanceMode::Level:
            // Widened before adding 1, so even the largest int row cannot overflow; row 11 gives
            // "Level 12".
            return "Level " + std::to_string(static_cast<long long>(row) + 1);
        case BalanceMode::Champ:
            return "Champ " + std::to_string(row);
    }
    return std::string();
}

}  // namespace arena
