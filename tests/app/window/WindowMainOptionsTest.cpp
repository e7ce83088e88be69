#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/window/WindowMain.h"

namespace {

TEST(WindowMainOptions, ScreenshotWithoutAWindowIsRefusedNotIgnored) {
    struct Case {
        std::vector<std::string> Args;
        std::string Error;
    };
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
        EXPECT_EQ(err.str(), c.Error);
        EXPECT_TRUE(out.str().empty()) << out.str();
    }
}

TEST(WindowMainOptions, BadScreenshotFormOptionsAreRefused) {
    struct Case {
        std::vector<std::string> Args;
        std::string FirstLine;
    };
    const std::vector<Case> cases = {
        {{"--when-form", "SuccessForm"}, "arena: Option '--when-form' goes with '--screenshot'."},
        {{"--screenshot", "shot.png", "--when-form", ""}, "arena: Option '--when-form' needs a form name."},
        {{"--screenshot", "shot.png", "--when-form"}, "arena: Option '--when-form' needs a value."},
        {{"--press", "SettingBtn"}, "arena: Option '--press' goes with '--screenshot'."},
        {{"--screenshot", "shot.png", "--press", ""}, "arena: Option '--press' needs a button name."},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(arena::WindowMain(c.Args, out, err), 2) << c.FirstLine;
        EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.FirstLine);
    }
}

}  // namespace
