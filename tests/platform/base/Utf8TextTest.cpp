/*
 * Runs the UTF-8 check over a table of valid and broken byte strings, one named test for each
 * entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/Utf8Text.h"

namespace platform {
namespace {

struct Utf8Case {
    const char* Name;
    std::string Text;
    // Offset in bytes, not characters; no value means that the whole text is valid.
    std::optional<std::size_t> FirstBad;
};

class Utf8TextTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8TextTest, FindsTheFirstByteThatIsNotUtf8) {
    EXPECT_EQ(FirstInvalidUtf8(GetParam().Text), GetParam().FirstBad);
}

// The offset is where the bad sequence starts, not the byte that gave it away: in "\xE5\xB0\x28"
// the third byte is wrong, yet the answer is 0. "ok\xE5\xB0" gives 2 for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Utf8Text, Utf8TextTest,
    ::testing::Values(Utf8Case{"Empty", "", std::nullopt}, Utf8Case{"Ascii", "Max Rex", std::nullopt},
                      Utf8Case{"Chinese", "\xE5\xB0\x8F\xE9\x9C\xB8", std::nullopt},
                      Utf8Case{"FourBytes", "a\xF0\x9F\x98\x80z", std::nullopt},
                      Utf8Case{"LoneContinuation", "ab\x80", 2}, Utf8Case{"Latin1", "Jo\xE3o", 2},
                      Utf8Case{"CutAtTheEnd", "ok\xE5\xB0", 2}, Utf8Case{"OverlongSlash", "\xC0\xAF", 0},
                      Utf8Case{"OverlongThreeBytes", "x\xE0\x80\xAF", 1}, Utf8Case{"Surrogate", "\xED\xA0\x80", 0},
                      Utf8Case{"AboveMax", "\xF4\x90\x80\x80", 0}, Utf8Case{"BadSecondContinuation", "\xE5\xB0\x28", 0},
                      Utf8Case{"FF", "\xFF", 0}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace platform
