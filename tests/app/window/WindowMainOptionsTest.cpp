/*
 * Checks how the windowed program reads its command line. Tests of refused screenshot options go
 * through WindowMain and expect exit code 2 with a message on err. The others call
 * WindowArgs::Parse and look at the fields it fills, its error text and the arguments it leaves in
 * Rest. Messages are compared word for word, so rewording one means changing the tables here;
 * WindowMain's carry an "arena: " prefix that Parse's do not.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/window/WindowArgs.h"
#include "app/window/WindowMain.h"

namespace {

TEST(WindowMainOptions, ScreenshotWithoutAWindowIsRefusedNotIgnored) {
    struct Case {
        std::vector<std::string> Args;
        std::string Error;
    };
    // One row conflicts with an option and the other with a command, and the message must name
    // whichever it was.
    const std::vector<Case> cases = {
        {{"--headless", "--quit-after", "0", "--screenshot", "shot.png"},
         "arena: option '--screenshot' needs a window; it cannot be used with '--headless'.\n"},
        {{"check", "--screenshot", "shot.png"},
         "arena: option '--screenshot' needs a window; it cannot be used with 'check'.\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(arena::WindowMain(c.Args, out, err), 2) << c.Args.front();
        // The whole of err is compared, line break included, so no second line may follow the
        // message.
        EXPECT_EQ(err.str(), c.Error);
        EXPECT_TRUE(out.str().empty()) << out.str();
    }
}

TEST(WindowMainOptions, BadScreenshotFormOptionsAreRefused) {
    struct Case {
        std::vector<std::string> Args;
        std::string FirstLine;
    };
    // An empty value and a missing one are different mistakes with different messages: "" after
    // '--when-form' lacks a form name, while '--when-form' as the last argument lacks a value.
    const std::vector<Case> cases = {
        {{"--when-form", "SuccessForm"}, "arena: Option '--when-form' goes with '--screenshot'."},
        {{"--screenshot", "shot.png", "--when-form", ""}, "arena: Option '--when-form' needs a form name."},
        {{"--screenshot", "shot.png", "--when-form"}, "arena: Option '--when-form' needs a value."},
        {{"--press", "ShopButton"}, "arena: Option '--press' goes with '--screenshot'."},
        {{"--screenshot", "shot.png", "--press", ""}, "arena: Option '--press' needs the name of a UI object."},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(arena::WindowMain(c.Args, out, err), 2) << c.FirstLine;
        // Text after the first line is left unchecked. Without a line break find returns npos, and
        // substr then takes the whole text.
        EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.FirstLine);
    }
}

TEST(WindowMainOptions, PressesAreKeptInTheirOrder) {
    arena::WindowArgs args;
    std::string error;
    ASSERT_TRUE(arena::WindowArgs::Parse(
        {"--screenshot", "shot.png", "--press", "ShopButton", "--level", "3", "--press", "HelmetTab"}, args, error))
        << error;
    // '--level 3' stands between the two presses on purpose: both names must still be collected in
    // order, and the option the window does not take must reach Rest together with its value.
    EXPECT_EQ(args.Presses, (std::vector<std::string>{"ShopButton", "HelmetTab"}));
    EXPECT_EQ(args.Rest, (std::vector<std::string>{"--level", "3"}));
}

TEST(WindowMainOptions, FrameCapVsyncAndSizeOptions) {
    struct Case {
        std::vector<std::string> Args;
        bool Ok;
        int Cap;
        bool Vsync;
        int Width;  // 0: fits the display
    };
    // The empty row fixes the defaults: no cap, vsync on, width 0. Caps of 0, 30 and 60 are
    // accepted, while -1, 1001 and a word are refused. In refused rows the last three columns are
    // fillers that nothing reads.
    const std::vector<Case> cases = {
        {{}, true, 0, true, 0},
        {{"--fps-cap", "30"}, true, 30, true, 0},
        {{"--fps-cap", "60", "--vsync", "off"}, true, 60, false, 0},
        {{"--fps-cap", "0", "--vsync", "on", "--size", "800x600"}, true, 0, true, 800},
        {{"--fps-cap", "-1"}, false, 0, true, 0},
        {{"--fps-cap", "1001"}, false, 0, true, 0},
        {{"--fps-cap", "sixty"}, false, 0, true, 0},
        {{"--fps-cap"}, false, 0, true, 0},
        {{"--vsync", "yes"}, false, 0, true, 0},
    };
    for (const Case& c : cases) {
        arena::WindowArgs args;
        std::string error;
        // front() and back() on an empty vector are undefined, hence the separate name for the row
        // without arguments. A lone '--fps-cap' is labelled "--fps-cap --fps-cap".
        const std::string what = c.Args.empty() ? std::string("none") : c.Args.front() + " " + c.Args.back();
        // A wrong result ends the test here, since the checks below depend on whether Parse
        // succeeded.
        ASSERT_EQ(arena::WindowArgs::Parse(c.Args, args, error), c.Ok) << what << ": " << error;
        if (!c.Ok) {
            EXPECT_FALSE(error.empty()) << what;
            continue;
        }
        EXPECT_EQ(args.FrameCap, c.Cap) << what;
        EXPECT_EQ(args.Vsync, c.Vsync) << what;
        EXPECT_EQ(args.Width, c.Width) << what;
    }
}

TEST(WindowMainOptions, ComfortStandInsAreReadAndBadValuesRefused) {
    struct Case {
        std::vector<std::string> Args;
        std::string Error;  // empty: accepted
    };
    // '150%' is refused although it begins with an allowed size, so the whole text has to match
    // and not just its leading digits.
    const std::vector<Case> cases = {
        {{"--palette", "colourblind", "--text-size", "150", "--switch-language", "zh"}, ""},
        {{"--palette", "standard", "--text-size", "125"}, ""},
        {{"--palette", "grey"}, "Palette 'grey' is not standard or colourblind."},
        {{"--palette"}, "Option '--palette' needs a value."},
        {{"--text-size", "140"}, "Text size '140' is not 100, 125 or 150."},
        {{"--text-size", "150%"}, "Text size '150%' is not 100, 125 or 150."},
        {{"--switch-language", "fr"}, "Language 'fr' is not supported; use en or zh."},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so no error text or leftover argument carries over from the row
        // before.
        arena::WindowArgs args;
        std::string error;
        // An empty Error column means Parse must return true, and the next check then also
        // requires it to leave error empty.
        EXPECT_EQ(arena::WindowArgs::Parse(c.Args, args, error), c.Error.empty()) << c.Args.front();
        EXPECT_EQ(error, c.Error) << c.Args.front();
        EXPECT_TRUE(args.Rest.empty()) << "taken by the window, not passed on";
    }
    // The table shows only that these options are accepted; this second parse checks the values
    // stored: an enum for the palette, a number for the text size and the language code as given.
    arena::WindowArgs args;
    std::string error;
    ASSERT_TRUE(arena::WindowArgs::Parse({"--palette", "colourblind", "--text-size", "150", "--switch-language", "zh"},
                                         args, error));
    EXPECT_EQ(args.Palette, arena::PaletteKind::ColourBlind);
    EXPECT_EQ(args.TextSize, 150);
    EXPECT_EQ(args.SwitchLanguage, "zh");
}

}  // namespace
