/*
 * Runs DataValueParser's text parsers over tables of accepted and refused strings. The parsers
 * share one shape: text goes in, the return value says whether it parsed, and the result lands in
 * an output argument. Several tests preload that output with a marker value, so a parser that
 * fails but still writes is caught. The cases need no shared state and can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/data/DataValueParser.h"

using platform::DataValueParser;

namespace {

struct IntCase {
    const char* Text;
    bool Ok;
    int Value;
};

TEST(DataValueParserTest, IntegersParseOnlyWhenTheWholeTextIsANumber) {
    // The limits are tested on both sides: 2147483647 is the largest int and parses, while
    // 2147483648 is one more and must be refused rather than wrapped or clamped. Spaces around a
    // number are accepted, but a space inside one is not.
    const IntCase cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-7", true, -7},
        {"+5", true, 5},
        {" 12 ", true, 12},
        {"2147483647", true, std::numeric_limits<int>::max()},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483648", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"12a", false, 0},
        {"1.5", false, 0},
        {"a12", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+-3", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        // 99 is not the Value of any case, so finding it afterwards proves that a failed parse
        // left the output alone.
        int value = 99;
        EXPECT_EQ(DataValueParser::TryParseInt(c.Text, value), c.Ok) << "'" << c.Text << "'";
        EXPECT_EQ(value, c.Ok ? c.Value : 99) << "'" << c.Text << "' must not touch the output on failure";
    }
}

TEST(DataValueParserTest, FloatsAcceptDecimalAndExponentForms) {
    struct Case {
        const char* Text;
        bool Ok;
        float Value;
    };
    // The decimal mark is a point, so "1,5" fails, and so does the C++ suffix in "1.5f". "1e999"
    // is well formed but far beyond the float range, and it must fail instead of giving infinity.
    const Case cases[] = {
        {"0.5", true, 0.5f}, {"-2.25", true, -2.25f}, {".5", true, 0.5f},    {"3", true, 3.0f},
        {"1e3", true, 1000}, {"+1.5", true, 1.5f},    {" 4.0 ", true, 4.0f}, {"", false, 0},
        {"1,5", false, 0},   {"1.5f", false, 0},      {"abc", false, 0},     {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        float value = 99;
        EXPECT_EQ(DataValueParser::TryParseFloat(c.Text, value), c.Ok) << "'" << c.Text << "'";
        if (c.Ok) {
            EXPECT_FLOAT_EQ(value, c.Value) << c.Text;
        }
    }
}

TEST(DataValueParserTest, BooleansAreTrueOrFalseInAnyCase) {
    // The number holds two expectations: 1 parses as true, 0 parses as false, and -1 must be
    // refused. That is why ok is compared with expected >= 0 and the value with expected == 1.
    const std::pair<const char*, int> cases[] = {{"true", 1},  {"TRUE", 1},  {"True", 1},   {"tRuE", 1},
                                                 {"false", 0}, {"FALSE", 0}, {" False", 0}, {"1", -1},
                                                 {"0", -1},    {"yes", -1},  {"", -1},      {"truex", -1}};
    for (const auto& [text, expected] : cases) {
        bool value = false;
        const bool ok = DataValueParser::TryParseBool(text, value);
        EXPECT_EQ(ok, expected >= 0) << "'" << text << "'";
        if (ok) {
            EXPECT_EQ(value, expected == 1) << text;
        }
    }
}

TEST(DataValueParserTest, VectorsNeedExactlyTheirComponentCount) {
    glm::vec3 v{};
    EXPECT_TRUE(DataValueParser::TryParseVector3("1,2.5,-3", v));
    EXPECT_EQ(v, glm::vec3(1, 2.5f, -3));
    EXPECT_TRUE(DataValueParser::TryParseVector3(" 1 , 2 , 3 ", v));
    EXPECT_EQ(v, glm::vec3(1, 2, 3));
    for (const char* bad : {"1,2", "1,2,3,4", "1,,3", "1,2,x", "", ",,", "1;2;3"}) {
        // Starting from 7,7,7 exposes a half-finished parse: for "1,2,x" a parser that stored
        // components as it went would leave 1,2,7.
        glm::vec3 out(7);
        EXPECT_FALSE(DataValueParser::TryParseVector3(bad, out)) << "'" << bad << "'";
        EXPECT_EQ(out, glm::vec3(7)) << bad;
    }
    glm::vec2 v2{};
    EXPECT_TRUE(DataValueParser::TryParseVector2("4,5", v2));
    EXPECT_EQ(v2, glm::vec2(4, 5));
    glm::vec4 v4{};
    EXPECT_TRUE(DataValueParser::TryParseVector4("1,2,3,4", v4));
    EXPECT_EQ(v4, glm::vec4(1, 2, 3, 4));
    EXPECT_FALSE(DataValueParser::TryParseVector4("1,2,3", v4));
}

TEST(DataValueParserTest, QuaternionIsWrittenXyzw) {
    // The glm::quat constructor takes w first while the text puts w last, so the parts are checked
    // by member name, where a mix-up of the two orders shows.
    glm::quat q{};
    ASSERT_TRUE(DataValueParser::TryParseQuaternion("0.1,0.2,0.3,0.9", q));
    EXPECT_FLOAT_EQ(q.x, 0.1f);
    EXPECT_FLOAT_EQ(q.y, 0.2f);
    EXPECT_FLOAT_EQ(q.z, 0.3f);
    EXPECT_FLOAT_EQ(q.w, 0.9f);
}

TEST(DataValueParserTest, RectAndColours) {
    platform::Rect r;
    ASSERT_TRUE(DataValueParser::TryParseRect("1,2,30,40", r));
    EXPECT_EQ(r, (platform::Rect{1, 2, 30, 40}));
    platform::Color c;
    ASSERT_TRUE(DataValueParser::TryParseColor("1,0.5,0,1", c));
    EXPECT_EQ(c, (platform::Color{1, 0.5f, 0, 1}));
    platform::Color32 c32;
    ASSERT_TRUE(DataValueParser::TryParseColor32("255,128,0,7", c32));
    EXPECT_EQ(c32, (platform::Color32{255, 128, 0, 7}));
    // A channel must be a whole number from 0 to 255. 256 and -1 lie just outside, and neither may
    // wrap into a byte.
    EXPECT_FALSE(DataValueParser::TryParseColor32("256,0,0,0", c32));
    EXPECT_FALSE(DataValueParser::TryParseColor32("-1,0,0,0", c32));
    EXPECT_FALSE(DataValueParser::TryParseColor32("1.5,0,0,0", c32));
    EXPECT_FALSE(DataValueParser::TryParseColor32("1,2,3", c32));
}

}  // namespace
