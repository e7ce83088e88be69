#pragma once

#include <cstdint>

namespace platform {

// Seedable random source with a fixed algorithm (xoshiro256**), so a seed replays the same draws on every machine.
// The game has two streams: Shared() for everything that can change how a match plays out, Cosmetic() for what only
// changes how it looks or sounds (shakes, effects, idle variety, sound picks, UI flourishes), so a change of look
// never moves a result. SeedStreams seeds both from the run's seed; tests and the headless shape seed them.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    static Random& Shared();
    static Random& Cosmetic();
    static void SeedStreams(std::uint64_t seed);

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
