#include <gtest/gtest.h>

#include "mouse/mouse.h"
#include "mouse_fixture.h"

namespace vxk::mouse {
namespace {

TEST_F(MouseRoutinesTest, MouseVisibleNeverIssuesTwoShowsOrTwoHides) {
  struct Case {
    std::vector<std::int16_t> states;
    Calls calls;
  };
  const Case cases[] = {
      {{1, 1}, {0x0001}}, {{1, 1, 0, 0}, {0x0001, 0x0002}},
      {{0}, {}},  // hidden from the start
      {{-1}, {}},         {{1, -1, 2, 0, 1}, {0x0001, 0x0002, 0x0001}},
  };
  for (const auto& c : cases) {
    restart();
    for (auto state : c.states) MouseVisible(state);
    EXPECT_EQ(callsSinceMark(), c.calls) << ::testing::PrintToString(c.states);
  }
}

TEST_F(MouseRoutinesTest, ShownCursorSurvivesAnyNumberOfShowRequests) {
  MouseVisible(1);
  MouseVisible(1);
  MouseVisible(0);
  EXPECT_FALSE(driver().cursorShown());
  MouseVisible(1);
  EXPECT_TRUE(driver().cursorShown());
}

TEST_F(MouseRoutinesTest, MouseCursorSetsTheMasksOrRejectsColoursAndCharacters) {
  struct Case {
    std::int16_t foreground, background, character;
    bool accepted;
    std::uint16_t cursorMask;
  };
  const Case cases[] = {
      {9, 7, 30, true, 0x791E},  {14, 0, 24, true, 0x0E18}, {15, 7, 255, true, 0x7FFF},
      {15, 8, 65, false, 0},     {16, 0, 65, false, 0},     {0, 0, 256, false, 0},
      {-1, 0, 0, true, 0xFF00},  // no lower bound: 16-bit arithmetic
      {0, -1, 65, true, 0xF041}, {0, 0, -1, true, 0xFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.foreground << "," << c.background << "," << c.character);
    restart();
    MouseCursor(c.foreground, c.background, c.character);
    if (c.accepted) {
      EXPECT_EQ(callsSinceMark(), Calls{0x000A});
      EXPECT_EQ(driver().screenMask(), 0);
      EXPECT_EQ(driver().cursorMask(), c.cursorMask);
    } else {
      EXPECT_EQ(callsSinceMark(), Calls{});
    }
  }
}

}  // namespace
}  // namespace vxk::mouse
