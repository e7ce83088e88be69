#include "app/autoplay/FormPolicy.h"

namespace arena {

namespace {

// splitmix64: every bit of the seed and the match reaches every bit of the draw.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

}  // namespace

FormPolicy FormPolicy::For(std::uint64_t seed, int match) {
    const std::uint64_t draw = Mix(Mix(seed) ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(match)));
    FormPolicy policy;
    // One match in three takes the success video; revives and skin videos go either way.
    policy.SuccessVideo = draw % 3 == 0;
    policy.TakeRevive = ((draw >> 8) & 1u) == 0;
    policy.SkinVideo = ((draw >> 9) & 1u) == 0;
    return policy;
}

}  // namespace arena
