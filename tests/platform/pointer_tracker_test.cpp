#include "platform/pointer_tracker.h"

#include <gtest/gtest.h>

namespace vxk::platform {
namespace {

TEST(PointerTracker, MovesTheDriverOnlyToAnotherCellAndQueuesEachButtonChange) {
  ConventionalMemory memory;
  MouseDriver driver(memory);
  PointerTracker pointer;
  pointer.report(driver, 3, 5, 0);
  EXPECT_EQ(driver.x(), 4 * 8);
  EXPECT_EQ(driver.y(), 2 * 8);

  CpuRegisters set{.ax = 0x0004, .cx = 320, .dx = 96};  // the program moves the pointer
  driver.handle(set);
  pointer.report(driver, 3, 5, 1);  // a press where the pointer was
  pointer.report(driver, 3, 5, 0);
  EXPECT_EQ(driver.x(), 320) << "a press must not undo the program's position";
  EXPECT_EQ(driver.queuedButtonChanges(), 2u);
  pointer.report(driver, 3, 5, 0);
  EXPECT_EQ(driver.queuedButtonChanges(), 2u) << "no change, nothing queued";
  pointer.report(driver, 4, 5, 0);
  EXPECT_EQ(driver.y(), 3 * 8);
}

}  // namespace
}  // namespace vxk::platform
