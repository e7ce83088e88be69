#pragma once

#include "types/CampType.h"

namespace arena {

// What one hit carries: the attacker's camp and its fighting values.
class ImpactData {
public:
    constexpr ImpactData() = default;
    constexpr ImpactData(CampType camp, int hp, int attack, int defense)
        : m_Camp(camp), m_HP(hp), m_Attack(attack), m_Defense(defense) {}

    constexpr CampType Camp() const { return m_Camp; }
    constexpr int HP() const { return m_HP; }
    constexpr int Attack() const { return m_Attack; }
    constexpr int Defense() const { return m_Defense; }

private:
    CampType m_Camp = CampType::Public;
    int m_HP = 0;
    int m_Attack = 0;
    int m_Defense = 0;
};

}  // namespace arena
