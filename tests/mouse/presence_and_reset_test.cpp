#include <gtest/gtest.h>

#include <string>

#include "mouse/mouse.h"
#include "mouse_fixture.h"
#include "screen/stop_check.h"

namespace vxk::mouse {
namespace {

TEST(MouseStatusWithoutDriver, ReportsAbsence) {
  vxk::testing::HeadlessPc pc(/*mousePresent=*/false);
  std::int16_t present = 7;
  MouseStatus(present);
  EXPECT_EQ(present, 0);
}

TEST_F(MouseRoutinesTest, MouseStatusFindsTheDriverAndEnablesIt) {
  std::int16_t present = 7;
  mark();
  MouseStatus(present);
  EXPECT_EQ(present, 1);
  EXPECT_EQ(callsSinceMark(), Calls{0x0020});
  MouseStatus(present);
  EXPECT_EQ(driver().callCount(0x0020), 2u) << "the test is made afresh on every call";
}

TEST_F(MouseRoutinesTest, MouseVersionReadsTheDriversVersion) {
  std::string version = "old text";
  MouseVersion(version);
  EXPECT_EQ(version, "10.00");
  EXPECT_EQ(driver().callCount(0x0024), 1u);
}

TEST_F(MouseRoutinesTest, MouseResetModes) {
  struct Case {
    std::int16_t mode;
    std::int16_t modeAfter;
    Calls calls;
    bool hidesCursor;
  };
  const Case cases[] = {
      {0, 3, {0x0000}, true},
      {1, 3, {0x0021}, true},
      {2, 2, {0x0015, 0x0016}, false},
      {3, 3, {}, false},  // buffer 1 never saved: nothing to restore
      {4, 4, {0x0015, 0x0016}, false},
      {5, 5, {}, false},
      {6, 6, {}, false},
      {-1, -1, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    restart();
    MouseVisible(1);
    mark();
    std::int16_t mode = c.mode;
    MouseReset(mode);
    EXPECT_EQ(mode, c.modeAfter);
    EXPECT_EQ(callsSinceMark(), c.calls);
    EXPECT_EQ(driver().cursorShown(), !c.hidesCursor);
    // The visibility flag follows: after a reset one show is issued again.
    MouseVisible(1);
    EXPECT_EQ(driver().cursorShown(), true);
  }
}

TEST_F(MouseRoutinesTest, SaveCreatesTheBufferWithTwoWordsMoreThanTheSnapshotAndReusesIt) {
  auto& memory = pc().machine.memory();
  // In whole paragraphs, as the operating system hands memory out.
  const std::size_t expected = ((platform::MouseDriver::kStateSize + 2u) * 2u + 15u) / 16u * 16u;
  for (std::int16_t mode : {2, 2, 4, 4}) MouseReset(mode);
  EXPECT_EQ(memory.bytesInUse(), 2 * expected) << "each save replaces its buffer's old block";
}

TEST_F(MouseRoutinesTest, SaveWithoutMemoryStopsWithOutOfMemory) {
  auto& memory = pc().machine.memory();
  ASSERT_TRUE(memory.allocate(memory.kCapacity));
  const auto outcome = vxk::testing::RunExpectingStop(
      pc(),
      [] {
        std::int16_t mode = 2;
        MouseReset(mode);
      },
      "Out of memory");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_FALSE(outcome.finished);
  EXPECT_TRUE(outcome.reportLine.starts_with("Out of memory in module VXMOUSE  at "))
      << outcome.reportLine;
}

}  // namespace
}  // namespace vxk::mouse
