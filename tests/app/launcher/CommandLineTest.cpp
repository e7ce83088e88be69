/*
 * Checks how CommandLine::Parse fills an ArenaOptions from the arguments, or returns false with a
 * message about the one it refused. The accepted forms are tested option by option, and the
 * parameterised suite at the end compares whole error messages. A leading balance or check changes
 * how the rest is read. Each parse gets fresh options, because Parse sets only what the arguments
 * say and old values would blur the result.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/launcher/CommandLine.h"

namespace {

using arena::ArenaOptions;
using arena::CommandLine;

TEST(CommandLine, DefaultsWithoutArguments) {
    ArenaOptions o;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({}, o, error));
    EXPECT_FALSE(o.Check);
    EXPECT_FALSE(o.Headless);
    EXPECT_FALSE(o.Unwatched) << "only the headless shape skips what is drawn";
    EXPECT_FALSE(o.FrameStats);
    EXPECT_EQ(o.Seed, 1u);
    // Seed 1 is also a value a player can type, so this flag is what tells the default from an
    // explicit --seed 1.
    EXPECT_FALSE(o.SeedGiven);
    // Negative means no limit was given. It cannot be mistaken for a typed value, since
    // --quit-after refuses numbers below 0.
    EXPECT_LT(o.QuitAfter, 0.0);
    EXPECT_EQ(o.Language, "en");
    EXPECT_TRUE(o.Ads.empty()) << "the data folder's settings decide";
}

TEST(CommandLine, EveryRunOption) {
    ArenaOptions o;
    std::string error;
    // The seed is the largest 64-bit unsigned value, 2^64 - 1. It would not survive a detour
    // through a signed integer or a double.
    ASSERT_TRUE(
        CommandLine::Parse({"--headless", "--seed", "18446744073709551615", "--data-dir", "/d", "--assets", "/a",
                            "--quit-after", "2.5", "--language", "zh", "--autoplay", "--ads", "off", "--frame-stats"},
                           o, error))
        << error;
    EXPECT_TRUE(o.Headless);
    // No argument above names this one: --headless sets it as well.
    EXPECT_TRUE(o.Unwatched);
    EXPECT_TRUE(o.FrameStats);
    EXPECT_TRUE(o.Autoplay);
    EXPECT_TRUE(o.SeedGiven);
    EXPECT_EQ(o.Seed, 18446744073709551615ull);
    EXPECT_EQ(o.DataDir, "/d");
    EXPECT_EQ(o.AssetsDir, "/a");
    EXPECT_DOUBLE_EQ(o.QuitAfter, 2.5);
    EXPECT_EQ(o.Language, "zh");
    EXPECT_EQ(o.Ads, "off");
}

TEST(CommandLine, AutoplayOptions) {
    ArenaOptions o;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"--autoplay", "--matches", "3", "--level", "-1", "--pilot", "1002"}, o, error))
        << error;
    EXPECT_EQ(o.Matches, 3);
    ASSERT_TRUE(o.Level.has_value());
    // -1 is the lowest level accepted, and the list below shows -2 refused.
    EXPECT_EQ(*o.Level, -1);
    EXPECT_EQ(o.PilotProfile, 1002);
    EXPECT_FALSE(o.Champ.has_value());
    EXPECT_FALSE(o.ReportMemory);

    ArenaOptions champ;
    ASSERT_TRUE(CommandLine::Parse({"--autoplay", "--champ", "4", "--report-memory"}, champ, error)) << error;
    ASSERT_TRUE(champ.Champ.has_value());
    EXPECT_EQ(*champ.Champ, 4);
    EXPECT_FALSE(champ.Level.has_value());
    EXPECT_TRUE(champ.ReportMemory);

    struct Bad {
        std::vector<std::string> Args;
        std::string Message;
    };
    // Numbers must be whole and plain: 2x shows that trailing letters are not ignored, and +5 that
    // a plus sign is refused. Championships start at 0, so -1 is wrong there although --level
    // takes it. In the last entry both options are valid alone, and only the pair is refused.
    const std::vector<Bad> bad = {
        {{"--matches", "0"}, "Matches '0'"}, {{"--matches", "2x"}, "Matches '2x'"},
        {{"--level", "-2"}, "Level '-2'"},   {{"--level"}, "needs a value"},
        {{"--pilot", "+5"}, "Pilot '+5'"},   {{"--champ", "-1"}, "Champ '-1'"},
        {{"--champ"}, "needs a value"},      {{"--level", "3", "--champ", "1"}, "cannot be given together"}};
    for (const Bad& b : bad) {
        ArenaOptions other;
        EXPECT_FALSE(CommandLine::Parse(b.Args, other, error)) << b.Message;
        // The error string is reused from case to case, so this also fails if Parse returns false
        // without replacing the older message.
        EXPECT_NE(error.find(b.Message), std::string::npos) << error;
    }
}

// The runner reads its own options; ones the game would refuse (--levels) or read otherwise (--seeds) pass untouched.
TEST(CommandLine, BalanceHandsEverythingAfterItToTheRunner) {
    ArenaOptions o;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"balance", "--levels", "1-47", "--seeds", "20", "--help"}, o, error)) << error;
    EXPECT_TRUE(o.Balance);
    // The --help comes after balance and so belongs to the runner. Setting Help here would show
    // the game's help instead.
    EXPECT_FALSE(o.Help);
    EXPECT_EQ(o.BalanceArgs, (std::vector<std::string>{"--levels", "1-47", "--seeds", "20", "--help"}));
    ArenaOptions game;
    // The word is a command only in first place. After another option it is refused like any
    // unknown word.
    EXPECT_FALSE(CommandLine::Parse({"--headless", "balance"}, game, error));
    EXPECT_FALSE(game.Balance);
}

TEST(CommandLine, CheckTakesOnlyTheAssetsOption) {
    ArenaOptions o;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"check", "--assets", "/a"}, o, error));
    EXPECT_TRUE(o.Check);
    EXPECT_EQ(o.AssetsDir, "/a");

    ArenaOptions other;
    // The game itself accepts --headless, so the refusal comes from check, and the message names
    // the command.
    EXPECT_FALSE(CommandLine::Parse({"check", "--headless"}, other, error));
    EXPECT_EQ(error, "Unknown option '--headless' for 'arena check'.");
}

// Unlike the fragments in the autoplay test, Error is the full message and is compared for
// equality.
struct BadCase {
    std::string Name;
    std::vector<std::string> Args;
    std::string Error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.Error;
}

class CommandLineRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRejects, WithAMessageNamingTheArgument) {
    ArenaOptions o;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(GetParam().Args, o, error));
    EXPECT_EQ(error, GetParam().Error);
}

// Standard number parsers such as strtod accept nan and inf, and nan < 0 is false, so a plain
// range check would let both through. The twenty nines exceed 2^64 - 1, which has to be reported
// and not wrapped or clamped. The names become part of the test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLineRejects,
    ::testing::Values(
        BadCase{"SeedWithoutValue", {"--seed"}, "Option '--seed' needs a value."},
        BadCase{"NegativeSeed", {"--seed", "-4"}, "Seed '-4' is not a whole number from 0 to 18446744073709551615."},
        BadCase{"SeedWithLetters",
                {"--seed", "12abc"},
                "Seed '12abc' is not a whole number from 0 to 18446744073709551615."},
        BadCase{"SeedTooLarge",
                {"--seed", "99999999999999999999"},
                "Seed '99999999999999999999' is not a whole number from 0 to 18446744073709551615."},
        BadCase{
            "NegativeQuitAfter", {"--quit-after", "-1"}, "Quit-after '-1' is not a number of seconds of at least 0."},
        BadCase{"QuitAfterNaN", {"--quit-after", "nan"}, "Quit-after 'nan' is not a number of seconds of at least 0."},
        BadCase{
            "QuitAfterInfinity", {"--quit-after", "inf"}, "Quit-after 'inf' is not a number of seconds of at least 0."},
        BadCase{"EmptyQuitAfter", {"--quit-after", ""}, "Quit-after '' is not a number of seconds of at least 0."},
        BadCase{"UnsupportedLanguage", {"--language", "fr"}, "Language 'fr' is not supported; use en or zh."},
        BadCase{"UnknownAdsMode", {"--ads", "some"}, "Ads 'some' is not off, short or full."},
        BadCase{"AdsWithoutValue", {"--ads"}, "Option '--ads' needs a value."},
        BadCase{"AssetsWithoutValue", {"--assets"}, "Option '--assets' needs a value."},
        BadCase{"EmptyDataDir",
                {"--data-dir", ""},
                "Option '--data-dir' needs a folder name; leave the option out for the default folder."},
        BadCase{"UnknownOption", {"--fly"}, "Unknown option '--fly'."},
        BadCase{"UnknownWord", {"play"}, "Unknown option 'play'."}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.Name; });

}  // namespace
