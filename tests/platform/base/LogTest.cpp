/*
 * Checks that a LogCapture records messages after their arguments are filled in, and that the
 * minimum level is Info once the capture's block has ended.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

TEST(Log, CaptureSeesFormattedEntriesAndRestores) {
    {
        LogCapture capture;
        Log::Warning("State <color=#F8F868>{0}</color> is already exist!!", "Idle");
        Log::Info("plain {0}");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "State <color=#F8F868>Idle</color> is already exist!!"));
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "plain {0}"));
        EXPECT_EQ(capture.Count("plain {0}"), 1);
    }
    EXPECT_EQ(Log::MinLevel(), LogLevel::Info);
}
