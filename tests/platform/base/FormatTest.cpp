/*
 * Pins down the text formatter, which follows .NET-style composite formatting: indexed items,
 * number patterns, and items it can't fill, which stay in the output as written.
 */
#include <gtest/gtest.h>

#include "platform/base/Format.h"

using platform::Format;

TEST(Format, PlacesArgumentsByIndex) {
    EXPECT_EQ(Format("Load data table '{0}' OK.", "Level"), "Load data table 'Level' OK.");
    EXPECT_EQ(Format("{1}-{0}-{1}", 1, "b"), "b-1-b");
}

TEST(Format, NumberPatterns) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"{0:00}", 5, "05"},      {"{0:00}", 123, "123"},  {"{0:00}", 0, "00"},
        {"{0:0.0}", 2.25, "2.3"}, {"{0:F2}", 1.5, "1.50"}, {"{0:N0}", 12345, "12,345"},
        {"{0:0.#}", 2.0, "2"},    {"{0}", 0.5, "0.5"},     {"{0}", 3, "3"},
    };
    // 2.25 is exact in binary, so "2.3" shows that halves round away from zero.
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " " << c.value;
    }
    EXPECT_EQ(Format("{0:00}", 7), "07");
    // The width counts digits, not the sign.
    EXPECT_EQ(Format("{0:D3}", -7), "-007");
    // Widening to double first would show 0.10000000149.
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", true), "True");
}

TEST(Format, NeverFailsOnBadItems) {
    EXPECT_EQ(Format("{0} {1}", 1), "1 {1}");
    EXPECT_EQ(Format("{x} {", 1), "{x} {");
    EXPECT_EQ(Format("{{0}} {0}", 2), "{0} 2");
    EXPECT_EQ(Format("plain {0}"), "plain {0}");
}
