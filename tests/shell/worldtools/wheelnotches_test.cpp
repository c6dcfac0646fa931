// Counting a wheel's turn in whole notches, whatever size of step the wheel sends.
#include "shell/worldtools/wheelnotches.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(WheelNotches, WholeNotchesTurnAtOnce) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.turn(120), 1);
    EXPECT_EQ(wheel.turn(-240), -2);
    EXPECT_EQ(wheel.turn(360), 3);
}

TEST(WheelNotches, PartsOfANotchAddUpToOne) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.turn(40), 0);
    EXPECT_EQ(wheel.turn(40), 0);
    EXPECT_EQ(wheel.turn(40), 1);
    EXPECT_EQ(wheel.turn(40), 0);
}

TEST(WheelNotches, ATurnBackTakesThePartBack) {
    WheelNotches wheel;
    EXPECT_EQ(wheel.turn(100), 0);
    EXPECT_EQ(wheel.turn(-100), 0);
    EXPECT_EQ(wheel.turn(-20), 0);
    EXPECT_EQ(wheel.turn(-100), -1);
}

}  // namespace
}  // namespace zeb
