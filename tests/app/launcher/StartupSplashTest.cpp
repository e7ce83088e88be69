#include <gtest/gtest.h>

#include <vector>

#include "core/camera/SplashView.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace arena::testing {
namespace {

// The start-up loading screen's bar, frame by frame from the end of start-up until the view goes away with the
// first level loaded: it never goes back and it is full before it goes.
TEST(StartupSplashTest, TheLoadingBarOnlyGrowsAndIsFullWhenTheFirstLevelHasLoaded) {
    TestWorld world;
    ASSERT_TRUE(world.Start());
    ASSERT_NE(SplashView::Instance, nullptr) << "the splash waits for the first level";
    ASSERT_NE(SplashView::Instance->progressBar, nullptr);
    std::vector<float> shown;
    std::vector<float> filled;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            const SplashView* view = SplashView::Instance;
            if (view == nullptr) {
                return true;
            }
            shown.push_back(view->progressValueToShow);
            filled.push_back(view->progressBar->FillAmount);
            return false;
        },
        "the splash goes with the first level loaded"));
    ASSERT_GE(shown.size(), 2u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
        EXPECT_GE(filled[i], filled[i - 1]) << "frame " << i;
    }
    EXPECT_EQ(shown.back(), 1.0f);
    EXPECT_GT(filled.back(), 0.99f) << "the bar had the dismiss delay to fill up";
}

}  // namespace
}  // namespace arena::testing
