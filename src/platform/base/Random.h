#pragma once

#include <cstdint>

namespace platform {

// Seedable random source with a fixed algorithm (xoshiro256**), so a seed replays the same draws on every machine.
// Every draw of the game goes through Random::Shared(); tests and the headless shape seed it.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    static Random& Shared();

    void Seed(std::uint64_t seed);
    std::uint64_t GetSeed() const { return m_Seed; }

    std::uint64_t NextUInt64();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform in [min, max); min when max <= min.
    float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);

private:
    std::uint64_t m_Seed = 0;
    std::uint64_t m_State[4] = {};
};

}  // namespace platform
