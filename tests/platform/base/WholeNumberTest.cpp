/*
 * Checks that text is read as a number only when the whole of it is one and it fits the type, for
 * int and for 64-bit unsigned values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/WholeNumber.h"

namespace {

TEST(WholeNumber, OnlyAWholeBaseTenNumberInRangeIsRead) {
    struct Case {
        std::string Text;
        bool AllowNegative;
        bool Ok;
        // What the variable holds after the call: the parsed number, or the starting 7 if the text
        // is refused.
        int Value;
    };
    // 2147483647 is the largest int, so the text one higher must be refused and not wrapped.
    const std::vector<Case> cases = {
        {"0", true, true, 0},           {"42", true, true, 42},  {"-1", true, true, -1},
        {"-1", false, false, 7},        {"+3", true, false, 7},  {"", true, false, 7},
        {" 3", true, false, 7},         {"3 ", true, false, 7},  {"3x", true, false, 7},
        {"0x10", true, false, 7},       {"2.5", true, false, 7}, {"2147483647", true, true, 2147483647},
        {"2147483648", true, false, 7}, {"-", true, false, 7},
    };
    for (const Case& c : cases) {
        int value = 7;
        EXPECT_EQ(platform::ParseWholeNumber(c.Text, value, c.AllowNegative), c.Ok) << "'" << c.Text << "'";
        // A refused text leaves the value as it was.
        EXPECT_EQ(value, c.Value) << "'" << c.Text << "'";
    }
}

TEST(WholeNumber, UnsignedTakesTheFullRangeAndNoSign) {
    std::uint64_t value = 5;
    EXPECT_TRUE(platform::ParseWholeNumber("18446744073709551615", value));
    EXPECT_EQ(value, UINT64_MAX);
    EXPECT_FALSE(platform::ParseWholeNumber("18446744073709551616", value));
    EXPECT_FALSE(platform::ParseWholeNumber("-1", value));
    // Still the value from the one good read, after two refusals.
    EXPECT_EQ(value, UINT64_MAX);
}

}  // namespace
