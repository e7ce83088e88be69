/*
 * Pins down the numeric helpers of MathUtility: random ranges, shuffles, a Bezier point, a looping
 * wave and two number formatters. Tests that draw random numbers use the fixture, which seeds the
 * shared generator, so their results repeat; the pure functions use plain tests. The shuffles are
 * judged by the properties of the result, the formatters and the wave by tables of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "entity/MathUtility.h"
#include "platform/base/Random.h"

namespace arena {
namespace {

class MathUtilityTest : public ::testing::Test {
protected:
    // The hit counts and shuffles below depend on the draws, so each test starts from the same
    // state.
    void SetUp() override { platform::Random::Shared().Seed(1234); }
};

TEST_F(MathUtilityTest, FloatRandomStaysInHalfOpenRange) {
    for (int i = 0; i < 10000; ++i) {
        const float v = MathUtility::Random(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LT(v, 3.0f);
    }
    // Equal bounds leave no value in a half-open range; the bound itself is returned.
    EXPECT_EQ(MathUtility::Random(4.0f, 4.0f), 4.0f);
}

TEST_F(MathUtilityTest, IntRandomExcludesTheUpperBoundAndReachesTheRest) {
    std::array<int, 5> hits{};
    for (int i = 0; i < 5000; ++i) {
        const int v = MathUtility::Random(3, 8);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 8);
        // The assertions above end the test on a stray value, so the index stays within 0 to 4.
        ++hits[static_cast<std::size_t>(v - 3)];
    }
    for (int count : hits) {
        // 5000 draws over the five values 3 to 7 average 1000 each, with a spread of about 28, so
        // 800 leaves wide room for chance.
        EXPECT_GT(count, 800);
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(MathUtility::Random(1, 2), 1);
    }
    EXPECT_EQ(MathUtility::Random(5, 5), 5);
}

TEST_F(MathUtilityTest, CosmeticRandomKeepsItsRangesAndLeavesTheGameplayStreamAlone) {
    // Seeds the gameplay and the cosmetic stream together, which the comparison at the end needs.
    platform::Random::SeedStreams(1234);
    for (int i = 0; i < 1000; ++i) {
        const float f = MathUtility::CosmeticRandom(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LT(f, 1.0f);
        const int n = MathUtility::CosmeticRandom(1, 4);
        ASSERT_GE(n, 1);
        ASSERT_LT(n, 4);
    }
    EXPECT_EQ(MathUtility::CosmeticRandom(2, 2), 2);
    platform::Random fresh(1234);
    // The fresh generator has drawn nothing yet. An equal first number shows that the 2001
    // cosmetic calls took none from the gameplay stream; the wide range makes a chance match
    // unlikely.
    EXPECT_EQ(MathUtility::Random(0, 1000000), fresh.Range(0, 1000000));
}

TEST_F(MathUtilityTest, SortRandomIsACyclicPermutationWithNoFixedPoint) {
    for (int size : {2, 3, 5, 6, 17}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<int> items(static_cast<std::size_t>(size));
            std::iota(items.begin(), items.end(), 0);
            MathUtility::SortRandom(items);
            std::vector<int> sorted = items;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < size; ++i) {
                // Sorting back to 0, 1, 2 and so on proves that no item was lost or doubled; the
                // next check proves that none stayed in place.
                ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
                ASSERT_NE(items[static_cast<std::size_t>(i)], i) << "size " << size;
            }
        }
    }
    // Two items have one order in which neither stays put, so the result does not depend on the
    // seed.
    std::vector<std::string> two = {"a", "b"};
    MathUtility::SortRandom(two);
    EXPECT_EQ(two, (std::vector<std::string>{"b", "a"}));
}

TEST_F(MathUtilityTest, SortRandomReplaysWithTheSameSeedAndHandlesTinyInputs) {
    auto shuffled = [](std::uint64_t seed) {
        // Seeding inside the lambda makes each call start afresh; otherwise the second shuffle
        // would continue the first one's stream.
        platform::Random::Shared().Seed(seed);
        std::array<int, 10> arr{};
        std::iota(arr.begin(), arr.end(), 0);
        MathUtility::SortRandom(arr);
        return arr;
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
    EXPECT_NE(shuffled(7), shuffled(8));

    std::vector<int> empty;
    MathUtility::SortRandom(empty);
    std::vector<int> one = {9};
    // A lone item has nowhere to go, so here the rule that nothing stays in place gives way.
    MathUtility::SortRandom(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(MathUtilityTest, SwapAndRandomSortArr) {
    std::vector<int> items = {1, 2, 3};
    MathUtility::Swap(items, 0, 2);
    EXPECT_EQ(items, (std::vector<int>{3, 2, 1}));

    std::vector<int> arr = {0, 1, 2, 3, 4, 5, 6, 7};
    // Checked only for keeping its items: unlike with SortRandom, an item may stay where it was.
    MathUtility::RandomSortArr(arr);
    std::vector<int> sorted = arr;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    std::vector<int> none;
    MathUtility::RandomSortArr(none);  // must not touch memory it does not have
    std::vector<int> single = {4};
    MathUtility::RandomSortArr(single);
    EXPECT_EQ(single, std::vector<int>{4});
}

TEST(MathUtility, BezierPoint) {
    // The control point c comes between the end points in the call. At 0.5 the weights are 0.25,
    // 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 = 1.
    const glm::vec3 a(0, 0, 0), c(1, 2, 0), b(2, 0, 0);
    EXPECT_EQ(MathUtility::GetBezierPoint(0.0f, a, c, b), a);
    EXPECT_EQ(MathUtility::GetBezierPoint(1.0f, a, c, b), b);
    const glm::vec3 mid = MathUtility::GetBezierPoint(0.5f, a, c, b);
    EXPECT_FLOAT_EQ(mid.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.0f);
}

TEST(MathUtility, LinearLoop01IsATriangleWaveAfterItsDelay) {
    struct Case {
        float T, Interval, Delay, Expected;
    };
    // A period lasts 1 + Interval seconds: one second of ramp, then a hold. At T 3.5 with delay 1,
    // 2.5 s have passed, which is 0.5 s into the second period of 2 s, so the value has fallen to
    // 0.5. An interval of -1 leaves a period of 0 and gives 0.
    const Case cases[] = {
        {0.5f, 1.0f, 1.0f, 0.0f},    // before the delay
        {1.0f, 1.0f, 1.0f, 0.0f},    // start of the first period
        {1.5f, 1.0f, 1.0f, 0.5f},    // rising
        {2.5f, 1.0f, 1.0f, 1.0f},    // held at 1 for the rest of the period
        {3.5f, 1.0f, 1.0f, 0.5f},    // second period falls
        {5.25f, 1.0f, 1.0f, 0.25f},  // third period rises again
        {0.25f, 0.0f, 0.0f, 0.25f}, {1.25f, 0.0f, 0.0f, 0.75f}, {3.0f, -1.0f, 0.0f, 0.0f},  // no period
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MathUtility::LinearLoop01(c.T, c.Interval, c.Delay), c.Expected, 1e-5f)
            << "t " << c.T << " interval " << c.Interval << " delay " << c.Delay;
    }
}

TEST(MathUtility, SecTohms) {
    struct Case {
        std::int64_t Seconds;
        const char* Text;
    };
    // Hours appear from 3600 seconds on and are not wrapped into days: 86400 gives "24:00:00".
    // Negative times count as zero.
    const Case cases[] = {{0, "00:00"},          {5, "00:05"},       {59, "00:59"},      {60, "01:00"},
                          {61, "01:01"},         {65, "01:05"},      {599, "09:59"},     {3599, "59:59"},
                          {3600, "01:00:00"},    {3661, "01:01:01"}, {3725, "01:02:05"}, {86400, "24:00:00"},
                          {360000, "100:00:00"}, {-5, "00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtility::SecTohms(c.Seconds), c.Text) << c.Seconds;
    }
}

TEST(MathUtility, ConvertToKMG) {
    struct Case {
        double Data;
        int Places;
        double Value;
        const char* Unit;
    };
    // The unit follows from the size before rounding, so 999999 stays at 1000.0 K and does not
    // become 1 M. T is the largest unit, so 3e15 is 3000 T. Negative places count as 0: 1500
    // becomes 1.5 K, then 2 K.
    const Case cases[] = {
        {0, 1, 0, ""},           {999, 0, 999, ""},       {1000, 0, 1, "K"},        {1500, 1, 1.5, "K"},
        {-1500, 1, -1.5, "K"},   {1234567, 2, 1.23, "M"}, {999999, 1, 1000.0, "K"}, {2.5e9, 1, 2.5, "G"},
        {7.25e12, 2, 7.25, "T"}, {3e15, 0, 3000, "T"},    {12.345, 2, 12.35, ""},   {1500, -3, 2, "K"},
    };
    for (const Case& c : cases) {
        // Starts with a leftover text to show that a number without a unit clears it.
        std::string unit = "stale";
        const double value = MathUtility::ConvertToKMG(c.Data, unit, c.Places);
        EXPECT_NEAR(value, c.Value, 1e-9) << c.Data;
        EXPECT_EQ(unit, c.Unit) << c.Data;
    }
}

}  // namespace
}  // namespace arena
