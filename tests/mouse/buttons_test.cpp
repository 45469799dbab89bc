#include <gtest/gtest.h>

#include <string>

#include "mouse/mouse.h"
#include "mouse_fixture.h"

namespace vxk::mouse {
namespace {

// What MouseClick or MouseButtons gave: left, middle, right.
using Report = std::vector<std::int16_t>;
const Report kNone{0, 0, 0};
const Report kLeft{1, 0, 0};
const Report kRight{0, 0, 1};

Report Click() {
  std::int16_t left = -1, middle = -1, right = -1;
  MouseClick(left, middle, right);
  return {left, middle, right};
}

Report Buttons() {
  std::int16_t left = -1, middle = -1, right = -1;
  MouseButtons(left, middle, right);
  return {left, middle, right};
}

TEST_F(MouseRoutinesTest, MouseClickReportsTheButtonsLastSeenDownOnceAllAreUp) {
  struct Case {
    const char* name;
    std::vector<std::uint16_t> seen;  // buttons down at each call
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {"left click", {0, 1, 1, 0, 0}, {kNone, kNone, kNone, kLeft, kNone}},
      {"left then both then right", {1, 3, 2, 0}, {kNone, kNone, kNone, kRight}},
      {"both buttons", {3, 0}, {kNone, {1, 0, 1}}},
      {"middle alone", {4, 0}, {kNone, {0, 1, 0}}},
      {"all three", {7, 0, 0}, {kNone, {1, 1, 1}, kNone}},
      {"two clicks", {1, 0, 2, 0}, {kNone, kLeft, kNone, kRight}},
  };
  for (const auto& c : cases) {
    restart();
    std::vector<Report> reports;
    for (auto bits : c.seen) {
      buttonsForNextCall(bits);
      reports.push_back(Click());
    }
    EXPECT_EQ(reports, c.reports) << c.name;
  }
}

TEST_F(MouseRoutinesTest, PressAndReleaseBetweenTwoPollsMakeAClick) {
  pc().script().click(0, 2);
  std::vector<Report> reports;
  for (int i = 0; i < 4; ++i) reports.push_back(Click());
  EXPECT_EQ(reports, (std::vector<Report>{kNone, kNone, kRight, kNone}));
}

TEST_F(MouseRoutinesTest, MouseButtonsReportsTheButtonsHeldNow) {
  struct Case {
    std::uint16_t bits;
    Report report;
  };
  const Case cases[] = {
      {0, kNone}, {1, kLeft}, {2, kRight}, {4, {0, 1, 0}}, {7, {1, 1, 1}}, {5, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    buttonsForNextCall(c.bits);
    EXPECT_EQ(Buttons(), c.report) << c.bits;
  }
}

TEST_F(MouseRoutinesTest, MouseButtonsLeavesAClickInProgressToMouseClick) {
  buttonsForNextCall(1);
  EXPECT_EQ(Click(), kNone);
  buttonsForNextCall(0);
  EXPECT_EQ(Buttons(), kNone);  // sees the release
  EXPECT_EQ(Click(), kLeft);
}

// The menu and the mouse scene ask for the click and then the position in
// every pass: whichever query takes the press, and whether its release comes
// with it or a moment later, the click is seen once.
TEST_F(MouseRoutinesTest, EveryButtonStateReachesAClickTestThatAlsoAsksThePosition) {
  struct Case {
    const char* name;
    bool releaseWithPress;
  };
  for (const Case c : {Case{"release a moment later", false}, Case{"release at once", true}}) {
    for (bool pressBeforePositionQuery : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (pressBeforePositionQuery ? ", position query" : ""));
      restart();
      std::int16_t row = 0, column = 0;
      int clicks = 0;
      auto press = [&] {
        driver().buttonsChanged(1);
        if (c.releaseWithPress) driver().buttonsChanged(0);
      };
      for (int pass = 0; pass < 5; ++pass) {
        if (pass == 0 && !pressBeforePositionQuery) press();
        if (Click() == kLeft) ++clicks;
        if (pass == 0 && pressBeforePositionQuery) press();
        MousePosition(row, column, 1);
        if (pass == 0 && !c.releaseWithPress) driver().buttonsChanged(0);
      }
      EXPECT_EQ(clicks, 1);
    }
  }
}

}  // namespace
}  // namespace vxk::mouse
