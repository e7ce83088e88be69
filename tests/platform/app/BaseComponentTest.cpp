/*
 * Checks the game speed rules: pausing sets the speed aside, resuming brings it back, and values
 * that can't be a speed are turned down and logged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/app/BaseComponent.h"
#include "platform/base/Log.h"

TEST(BaseComponent, PauseRemembersTheSpeedResumeRestores) {
    platform::BaseComponent base;
    base.SetGameSpeed(2.0f);
    base.PauseGame();
    EXPECT_TRUE(base.IsGamePaused());
    base.PauseGame();  // a second pause must not forget the speed
    base.ResumeGame();
    EXPECT_FLOAT_EQ(base.GameSpeed(), 2.0f);
    base.ResumeGame();
    EXPECT_FLOAT_EQ(base.GameSpeed(), 2.0f);
    base.ResetNormalGameSpeed();
    EXPECT_TRUE(base.IsNormalGameSpeed());
}

// No pause stored a speed here, so resuming has nothing to restore and falls back to 1.
TEST(BaseComponent, ResumeAfterSpeedSetToZeroDirectlyGoesToNormal) {
    platform::BaseComponent base;
    base.SetGameSpeed(0.0f);
    base.ResumeGame();
    EXPECT_FLOAT_EQ(base.GameSpeed(), 1.0f);
}

TEST(BaseComponent, InvalidSpeedsAreRefused) {
    platform::LogCapture log;
    platform::BaseComponent base;
    base.SetGameSpeed(0.5f);
    // A refused value must leave 0.5 in place and log one entry, three in all.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        base.SetGameSpeed(bad);
        EXPECT_FLOAT_EQ(base.GameSpeed(), 0.5f);
    }
    EXPECT_EQ(log.Entries().size(), 3u);
}
