#pragma once

namespace arena {

// Bit flags: a table camp number n is the flag 1 << n. Public marks neutral sites and empty rank slots.
enum class CampType : int { Public = 1, Camp1 = 2, Camp2 = 4, Camp3 = 8, Camp4 = 16, Camp5 = 32, Camp6 = 64 };

constexpr CampType CampFromTableNumber(int n) {
    return static_cast<CampType>(1 << n);
}

constexpr CampType operator|(CampType a, CampType b) {
    return static_cast<CampType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CampType operator&(CampType a, CampType b) {
    return static_cast<CampType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasCamp(CampType set, CampType camp) {
    return (static_cast<int>(set) & static_cast<int>(camp)) != 0;
}

}  // namespace arena
