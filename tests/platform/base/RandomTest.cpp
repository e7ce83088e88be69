/*
 * Checks that the random generator repeats itself for a given seed, keeps to its ranges, and can
 * seed the shared and the cosmetic stream together from one number.
 */
#include <gtest/gtest.h>

#include "platform/base/Random.h"

TEST(Random, SameSeedSameDraws) {
    platform::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint64_t x = a.NextUInt64();
        EXPECT_EQ(x, b.NextUInt64());
        // One differing draw in the hundred is enough, since two seeds may agree on a single value
        // by chance.
        differs |= x != c.NextUInt64();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesAreHalfOpen) {
    platform::Random r(7);
    bool sawMin = false;
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    // A range with no room in it, empty or reversed, gives back its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(2.0f, 1.0f), 2.0f);
}

TEST(Random, OneRunSeedSetsBothStreamsApartAndReplays) {
    platform::Random::SeedStreams(42);
    EXPECT_EQ(platform::Random::Shared().GetSeed(), 42u);
    const std::uint64_t gameplay = platform::Random::Shared().NextUInt64();
    const std::uint64_t cosmetic = platform::Random::Cosmetic().NextUInt64();
    EXPECT_NE(gameplay, cosmetic);
    // The shared stream uses the run seed as it is; the cosmetic stream has to start elsewhere.
    EXPECT_EQ(gameplay, platform::Random(42).NextUInt64());
    platform::Random::SeedStreams(42);
    EXPECT_EQ(platform::Random::Shared().NextUInt64(), gameplay);
    EXPECT_EQ(platform::Random::Cosmetic().NextUInt64(), cosmetic);
    platform::Random::SeedStreams(43);
    EXPECT_NE(platform::Random::Cosmetic().NextUInt64(), cosmetic);
}
