/*
 * Produces repeatable draws from four 64-bit state words. Seed fills them, NextUInt64 advances
 * them, and NextDouble and both Range methods build on it, so one extra or skipped draw shifts the
 * later results of that stream. Shared and Cosmetic keep separate state.
 */
#include "platform/base/Random.h"

namespace platform {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

// Keeps the cosmetic stream's draws unrelated to the gameplay stream's for the same run seed.
constexpr std::uint64_t kCosmeticSeedMix = 0x636f736d65746963ULL;

Random& Random::Shared() {
    static Random shared(1);
    return shared;
}

Random& Random::Cosmetic() {
    static Random cosmetic(1 ^ kCosmeticSeedMix);
    return cosmetic;
}

void Random::SeedStreams(std::uint64_t seed) {
    Shared().Seed(seed);
    Cosmetic().Seed(seed ^ kCosmeticSeedMix);
}

void Random::Seed(std::uint64_t seed) {
    m_Seed = seed;
    std::uint64_t x = seed;
    // SplitMix moves x on at each call, so the four words differ and cannot all be zero, a state
    // the generator would never leave.
    for (std::uint64_t& s : m_State) {
        s = SplitMix(x);
    }
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = Rotl(m_State[1] * 5, 7) * 9;
    const std::uint64_t t = m_State[1] << 17;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = Rotl(m_State[3], 45);
    return result;
}

double Random::NextDouble() {
    // The top 53 bits fill a double's precision exactly, so the largest result stays below 1.
    return static_cast<double>(NextUInt64() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::Range(float min, float max) {
    // Written as a negation so that NaN bounds also end here; no draw is used up.
    if (!(max > min)) {
        return min;
    }
    float value = min + static_cast<float>(NextDouble() * (static_cast<double>(max) - min));
    // Rounding to float can land on max; keep the interval half-open.
    return value < max ? value : min;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first because max - min can overflow int. Range(3, 7) has span 4, so a draw of 10
    // gives 3 + 2 = 5.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextUInt64() % span));
}

}  // namespace platform
