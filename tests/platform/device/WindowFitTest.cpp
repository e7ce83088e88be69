#include <gtest/gtest.h>

#include <vector>

#include "platform/device/WindowFit.h"

namespace {

using platform::WindowFit;

TEST(WindowFitTest, OpensPortraitWithinNineTenthsOfTheUsableArea) {
    struct Case {
        glm::ivec2 Usable;
        glm::ivec2 Expected;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, {364, 648}},     // a small laptop screen: the old 540x960 did not fit
        {{1366, 768}, {388, 691}},     // the same with a panel's height more
        {{1920, 1040}, {526, 936}},    // full HD less a task bar
        {{3840, 2160}, {1093, 1944}},  // a 4K screen gets a larger window, not a phone-sized one
        {{600, 2000}, {540, 960}},     // a tall narrow screen binds the width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Usable.x << "x" << c.Usable.y);
        const glm::ivec2 size = WindowFit::Portrait(c.Usable);
        EXPECT_EQ(size, c.Expected);
        EXPECT_LE(size.y, c.Usable.y * 0.9f);
        EXPECT_LE(size.x, c.Usable.x * 0.9f);
        EXPECT_LT(size.x, size.y);
    }
}

TEST(WindowFitTest, AnUnknownDisplayGetsThePhoneSize) {
    for (const glm::ivec2 usable : {glm::ivec2(0, 0), glm::ivec2(-1, 800), glm::ivec2(1280, 0)}) {
        EXPECT_EQ(WindowFit::Portrait(usable), WindowFit::WithoutDisplay);
    }
}

}  // namespace
