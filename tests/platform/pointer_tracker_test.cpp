// The pointing device's reports as the mouse driver's input: moves only
// onto another cell, clamped to the page, and every change of the buttons
// queued so that a quick click is not lost.

#include "platform/pointer_tracker.h"

#include <gtest/gtest.h>

#include "platform/memory.h"

namespace vxk::platform {
namespace {

class PointerTrackerTest : public ::testing::Test {
 protected:
  ConventionalMemory memory_;
  MouseDriver driver_{memory_};
  PointerTracker reports_;
};

TEST_F(PointerTrackerTest, MovesTheDriversPointerOnlyOntoAnotherCell) {
  reports_.report(driver_, 5, 10, 0);
  EXPECT_EQ(driver_.x(), 9 * 8);
  EXPECT_EQ(driver_.y(), 4 * 8);

  // The program puts the pointer elsewhere (function 0004h); a click on the
  // cell the real pointer has not left must not take it back.
  CpuRegisters set;
  set.ax = 0x0004;
  set.cx = 320;
  set.dx = 96;
  driver_.handle(set);
  reports_.report(driver_, 5, 10, 1);
  reports_.report(driver_, 5, 10, 0);
  EXPECT_EQ(driver_.x(), 320);
  EXPECT_EQ(driver_.y(), 96);

  reports_.report(driver_, 5, 11, 0);
  EXPECT_EQ(driver_.x(), 10 * 8);
}

TEST_F(PointerTrackerTest, ClampsToThePage) {
  reports_.report(driver_, 0, 99, 0);
  EXPECT_EQ(driver_.x(), 79 * 8);
  EXPECT_EQ(driver_.y(), 0);
  reports_.report(driver_, 40, -3, 0);
  EXPECT_EQ(driver_.x(), 0);
  EXPECT_EQ(driver_.y(), 24 * 8);
}

TEST_F(PointerTrackerTest, QueuesEachChangeOfTheButtons) {
  reports_.report(driver_, 1, 1, 1);
  reports_.report(driver_, 1, 2, 1);  // a drag: no change of the buttons
  reports_.report(driver_, 1, 2, 0);
  EXPECT_EQ(driver_.queuedButtonChanges(), 2u) << "the press and the release both wait";
}

}  // namespace
}  // namespace vxk::platform
