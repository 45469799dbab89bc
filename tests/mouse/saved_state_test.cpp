#include <gtest/gtest.h>

#include "mouse/mouse.h"
#include "mouse_fixture.h"

namespace vxk::mouse {
namespace {

// The settings a restore must bring back, as the driver holds them.
struct Settings {
  std::int16_t x, y;
  platform::MouseDriver::Limits limits;
  std::uint16_t screenMask, cursorMask;
  friend bool operator==(const Settings&, const Settings&) = default;
};

class SavedStateTest : public MouseRoutinesTest {
 protected:
  Settings settings() {
    return {driver().x(), driver().y(), driver().limits(), driver().screenMask(),
            driver().cursorMask()};
  }
  Settings setUp(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                 std::int16_t row, std::int16_t column, std::int16_t shape) {
    MouseLimits(top, left, bottom, right, 1);
    MouseLocate(row, column, 1);
    MouseCursor(shape, 0, 24);
    return settings();
  }
  static void Reset(std::int16_t mode) { MouseReset(mode); }
};

TEST_F(SavedStateTest, RestoreBringsBackPositionLimitsAndShapeOfTheSave) {
  const Settings one = setUp(6, 6, 13, 38, 11, 22, 9);
  Reset(2);
  setUp(1, 1, 25, 80, 20, 70, 14);
  ASSERT_NE(settings(), one);
  Reset(3);
  EXPECT_EQ(settings(), one);
}

TEST_F(SavedStateTest, TheTwoBuffersAreIndependentAndRestoresRepeat) {
  const Settings one = setUp(6, 6, 13, 38, 11, 22, 9);
  Reset(2);
  const Settings two = setUp(6, 43, 13, 75, 11, 59, 14);
  Reset(4);
  for (int round = 0; round < 2; ++round) {
    Reset(3);
    EXPECT_EQ(settings(), one) << round;
    Reset(5);
    EXPECT_EQ(settings(), two) << round;
  }
}

TEST_F(SavedStateTest, ASaveReplacesTheBuffersEarlierSnapshot) {
  setUp(6, 6, 13, 38, 11, 22, 9);
  Reset(2);
  const Settings later = setUp(2, 2, 20, 70, 3, 3, 12);
  Reset(2);
  setUp(1, 1, 25, 80, 20, 70, 14);
  Reset(3);
  EXPECT_EQ(settings(), later);
}

TEST_F(SavedStateTest, RestoreLeavesTheVisibilityFlagAlone) {
  MouseVisible(1);
  Reset(2);
  MouseVisible(0);
  Reset(3);  // the snapshot had the cursor shown
  mark();
  MouseVisible(0);
  EXPECT_EQ(callsSinceMark(), Calls{}) << "the routines still count the cursor as hidden";
  MouseVisible(1);
  EXPECT_EQ(callsSinceMark(), Calls{0x0001});
}

}  // namespace
}  // namespace vxk::mouse
