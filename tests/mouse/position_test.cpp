#include <gtest/gtest.h>

#include "mouse/mouse.h"
#include "mouse_fixture.h"

namespace vxk::mouse {
namespace {

using Limits = platform::MouseDriver::Limits;

TEST_F(MouseRoutinesTest, MousePositionGivesRowThenColumnInTextOrPixels) {
  struct Case {
    int row, column;
    std::int16_t text;
    std::int16_t first, second;
  };
  const Case cases[] = {
      {11, 22, 1, 11, 22},   {11, 22, 0, 80, 168}, {25, 80, 1, 25, 80},
      {25, 80, 0, 192, 632}, {1, 1, -1, 1, 1},
  };
  for (const auto& c : cases) {
    driver().pointerMovedToCell(c.row, c.column);
    std::int16_t first = -99, second = -99;
    MousePosition(first, second, c.text);
    EXPECT_EQ(first, c.first) << c.row << "," << c.column << " text " << c.text;
    EXPECT_EQ(second, c.second) << c.row << "," << c.column << " text " << c.text;
  }
}

TEST_F(MouseRoutinesTest, MouseLocateMovesTheCursorOrRejectsRowsAndColumnsBelowOne) {
  struct Case {
    std::int16_t row, column, text;
    bool accepted;
    std::int16_t x, y;
  };
  const Case cases[] = {
      {11, 22, 1, true, 168, 80}, {1, 1, 1, true, 0, 0},       {3, 4, -1, true, 24, 16},
      {0, 5, 0, true, 5, 0},      {0, 5, 1, false, 0, 0},      {5, 0, 1, false, 0, 0},
      {-3, -3, 1, false, 0, 0},   {100, 40, 0, true, 40, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.row << "," << c.column << " text " << c.text);
    restart();
    MouseLocate(c.row, c.column, c.text);
    if (!c.accepted) {
      EXPECT_EQ(callsSinceMark(), Calls{});
      continue;
    }
    EXPECT_EQ(callsSinceMark(), Calls{0x0004});
    EXPECT_EQ(driver().x(), c.x);
    EXPECT_EQ(driver().y(), c.y);
  }
}

TEST_F(MouseRoutinesTest, MouseLimitsSetsTheVerticalRangeFirst) {
  struct Case {
    std::int16_t top, left, bottom, right, text;
    Limits limits;
  };
  const Case cases[] = {
      {6, 6, 13, 38, 1, {.minX = 40, .maxX = 296, .minY = 40, .maxY = 96}},
      {6, 43, 13, 75, 1, {.minX = 336, .maxX = 592, .minY = 40, .maxY = 96}},
      {10, 20, 100, 200, 0, {.minX = 20, .maxX = 200, .minY = 10, .maxY = 100}},
  };
  for (const auto& c : cases) {
    restart();
    MouseLimits(c.top, c.left, c.bottom, c.right, c.text);
    EXPECT_EQ(callsSinceMark(), (Calls{0x0008, 0x0007}));
    EXPECT_EQ(driver().limits(), c.limits) << c.top << "," << c.left;
  }
}

TEST_F(MouseRoutinesTest, MouseExcludeSetsTheAreaAndForgetsTheShownCursor) {
  struct Case {
    std::int16_t top, left, bottom, right, text;
  };
  const Case sameArea[] = {{7, 14, 9, 31, 1}, {48, 104, 64, 240, 0}};
  for (const auto& c : sameArea) {
    restart();
    MouseVisible(1);
    MouseExclude(c.top, c.left, c.bottom, c.right, c.text);
    const auto& area = driver().exclusion();
    EXPECT_EQ(area, (platform::MouseDriver::Exclusion{true, 104, 48, 240, 64})) << c.text;
    mark();
    MouseVisible(1);
    EXPECT_EQ(callsSinceMark(), Calls{0x0001}) << "a show ends the area";
  }
}

TEST_F(MouseRoutinesTest, RejectedLimitsAndAreasChangeNothing) {
  struct Case {
    std::int16_t top, left, bottom, right;
  };
  const Case cases[] = {{0, 6, 13, 38}, {6, 0, 13, 38}, {6, 6, 0, 38}, {6, 6, 13, -1}};
  MouseVisible(1);
  for (const auto& c : cases) {
    mark();
    MouseLimits(c.top, c.left, c.bottom, c.right, 1);
    MouseExclude(c.top, c.left, c.bottom, c.right, 1);
    MouseVisible(1);  // still shown as far as the routines know: no call
    EXPECT_EQ(callsSinceMark(), Calls{})
        << c.top << "," << c.left << "," << c.bottom << "," << c.right;
  }
}

}  // namespace
}  // namespace vxk::mouse
