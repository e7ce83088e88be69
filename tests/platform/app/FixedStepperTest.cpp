/*
 * Checks how frame times are turned into whole steps, with the unpaid rest carried to the next
 * call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/app/FixedStepper.h"

TEST(FixedStepper, LongFrameOwesSeveralStepsAndKeepsTheRest) {
    platform::FixedStepper stepper(0.02);
    // 0.07 s pays three steps of 0.02 s and leaves 0.01 s; the next 0.01 s completes a fourth.
    EXPECT_EQ(stepper.Advance(0.07), 3);
    EXPECT_NEAR(stepper.Remainder(), 0.01, 1e-9);
    EXPECT_EQ(stepper.Advance(0.01), 1);
    EXPECT_NEAR(stepper.Remainder(), 0.0, 1e-9);
}

TEST(FixedStepper, BadFrameTimesOweNothing) {
    platform::FixedStepper stepper(0.02);
    EXPECT_EQ(stepper.Advance(-1.0), 0);
    EXPECT_EQ(stepper.Advance(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(stepper.Advance(std::numeric_limits<double>::infinity()), 0);
    // A NaN or infinity kept in the remainder would spoil later frames.
    EXPECT_EQ(stepper.Remainder(), 0.0);
}

TEST(FixedStepper, InvalidStepFallsBackToTheDefault) {
    EXPECT_DOUBLE_EQ(platform::FixedStepper(0.0).StepSeconds(), 0.02);
    EXPECT_DOUBLE_EQ(platform::FixedStepper(-3.0).StepSeconds(), 0.02);
}
