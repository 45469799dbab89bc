#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/headless_pc.h"
#include "vxk/pc_services.h"

namespace vxk::platform {
namespace {

// Register values for one call, given by name: {.ax = 0x0004, .cx = x, .dx = y}.
using Call = CpuRegisters;

class MouseDriverTest : public ::testing::Test {
 protected:
  CpuRegisters call(Call regs) {
    driver.handle(regs);
    return regs;
  }
  // Function 0003h: {buttons, x, y}.
  std::vector<std::uint16_t> query() {
    const auto regs = call({.ax = 0x0003});
    return {regs.bx, regs.cx, regs.dx};
  }
  void setExclusion(int left, int top, int right, int bottom) {
    call({.ax = 0x0010,
          .cx = static_cast<std::uint16_t>(left),
          .dx = static_cast<std::uint16_t>(top),
          .si = static_cast<std::uint16_t>(right),
          .di = static_cast<std::uint16_t>(bottom)});
  }

  ConventionalMemory memory;
  MouseDriver driver{memory};
};

TEST_F(MouseDriverTest, BothResetsRestoreEveryDefaultAndReportThreeButtons) {
  for (std::uint16_t function : {0x0000, 0x0021}) {
    SCOPED_TRACE(function);
    call({.ax = 0x0001});
    call({.ax = 0x0007, .cx = 40, .dx = 296});
    call({.ax = 0x0008, .cx = 40, .dx = 96});
    call({.ax = 0x000A, .bx = 0, .cx = 0, .dx = 0x791E});
    setExclusion(0, 0, 639, 199);
    driver.buttonsChanged(1);
    driver.buttonsChanged(0);

    const auto regs = call({.ax = function});
    EXPECT_EQ(regs.ax, 0xFFFF);
    EXPECT_EQ(regs.bx, 3);
    EXPECT_EQ(driver.cursorLevel(), -1);
    EXPECT_FALSE(driver.cursorShown());
    EXPECT_EQ(driver.limits(), MouseDriver::Limits{});
    EXPECT_EQ(driver.screenMask(), 0x77FF);
    EXPECT_EQ(driver.cursorMask(), 0x7700);
    EXPECT_FALSE(driver.exclusion().active);
    EXPECT_EQ(query(), (std::vector<std::uint16_t>{0, 320, 96}));
  }
}

TEST_F(MouseDriverTest, PointerCellsAreReportedInEightPixelSteps) {
  struct Case {
    int row, column;
    std::uint16_t x, y;
  };
  const Case cases[] = {
      {1, 1, 0, 0}, {25, 80, 632, 192}, {11, 22, 168, 80}, {0, -3, 0, 0}, {40, 200, 632, 192},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " column " << c.column);
    driver.pointerMovedToCell(c.row, c.column);
    EXPECT_EQ(query(), (std::vector<std::uint16_t>{0, c.x, c.y}));
  }
}

TEST_F(MouseDriverTest, MoveCursorClampsAndLastsUntilThePointerMoves) {
  struct Case {
    std::int16_t x, y;
    std::int16_t keptX, keptY;
    std::uint16_t reportedX, reportedY;
  };
  const Case cases[] = {
      {168, 80, 168, 80, 168, 80},
      {5, 0, 5, 0, 0, 0},  // inside the first cell
      {-10, 500, 0, 199, 0, 192},
      {700, -1, 639, 0, 632, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    call({.ax = 0x0004,
          .cx = static_cast<std::uint16_t>(c.x),
          .dx = static_cast<std::uint16_t>(c.y)});
    EXPECT_EQ(driver.x(), c.keptX);
    EXPECT_EQ(driver.y(), c.keptY);
    EXPECT_EQ(query(), (std::vector<std::uint16_t>{0, c.reportedX, c.reportedY}));
  }
  driver.pointerMovedToCell(3, 4);
  EXPECT_EQ(query(), (std::vector<std::uint16_t>{0, 24, 16}));
}

TEST_F(MouseDriverTest, LimitsConfineThePositionAndAcceptReversedBounds) {
  call({.ax = 0x0008, .cx = 96, .dx = 40});  // given largest first
  call({.ax = 0x0007, .cx = 40, .dx = 296});
  EXPECT_EQ(driver.limits(),
            (MouseDriver::Limits{.minX = 40, .maxX = 296, .minY = 40, .maxY = 96}));
  // The centre lies outside the new range: the cursor was moved inside.
  EXPECT_EQ(query(), (std::vector<std::uint16_t>{0, 296, 96}));

  struct Case {
    int row, column;
    std::uint16_t x, y;
  };
  const Case cases[] = {{1, 1, 40, 40}, {25, 80, 296, 96}, {8, 20, 152, 56}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " column " << c.column);
    driver.pointerMovedToCell(c.row, c.column);
    EXPECT_EQ(query(), (std::vector<std::uint16_t>{0, c.x, c.y}));
  }

  // Limits beyond the screen still keep the pointer on it.
  call({.ax = 0x0007, .cx = static_cast<std::uint16_t>(-100), .dx = 1000});
  call({.ax = 0x0008, .cx = static_cast<std::uint16_t>(-100), .dx = 1000});
  driver.pointerMovedToCell(25, 80);
  EXPECT_EQ(query(), (std::vector<std::uint16_t>{0, 632, 192}));
}

TEST_F(MouseDriverTest, ShowAndHideCountLikeTheDriverCounter) {
  struct Case {
    std::vector<std::uint16_t> functions;
    int level;
  };
  const Case cases[] = {
      {{}, -1},
      {{0x0001}, 0},
      {{0x0001, 0x0001, 0x0002}, -1},  // shows stop at 0
      {{0x0002, 0x0002, 0x0001}, -2},  // each hide needs its own show
      {{0x0002, 0x0001, 0x0001}, 0},
  };
  for (const auto& c : cases) {
    call({.ax = 0x0000});
    for (auto f : c.functions) call({.ax = f});
    EXPECT_EQ(driver.cursorLevel(), c.level) << ::testing::PrintToString(c.functions);
    EXPECT_EQ(driver.cursorShown(), c.level == 0);
  }
}

TEST_F(MouseDriverTest, OnlyTheSoftwareTextCursorTakesNewMasks) {
  for (std::uint16_t kind : {1, 2, 0xFFFF}) {
    call({.ax = 0x000A, .bx = kind, .cx = 0, .dx = 0x791E});
    EXPECT_EQ(driver.cursorMask(), 0x7700) << kind;
  }
  call({.ax = 0x000A, .bx = 0, .cx = 0, .dx = 0x791E});
  EXPECT_EQ(driver.screenMask(), 0);
  EXPECT_EQ(driver.cursorMask(), 0x791E);
}

TEST_F(MouseDriverTest, OverlayDrawsTheMaskedCellWhereTheCursorIs) {
  call({.ax = 0x0001});
  driver.pointerMovedToCell(25, 80);
  call({.ax = 0x000A, .bx = 0, .cx = 0, .dx = 0x791E});
  const auto overlay = driver.overlay();
  EXPECT_TRUE(overlay.visible);
  EXPECT_EQ(overlay.cellIndex, 1999);

  struct Case {
    std::uint16_t screenMask, cursorMask, cell, shown;
  };
  const Case cases[] = {
      {0x0000, 0x791E, 0x1F41, 0x791E},  // the cell underneath does not show through
      {0x77FF, 0x7700, 0x0741, 0x7041},  // default: colours swapped, blink kept off
      {0x77FF, 0x7700, 0x9F41, 0x6041},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MouseDriver::ApplyCursorMasks(c.cell, c.screenMask, c.cursorMask), c.shown)
        << std::hex << c.cell;
  }
}

TEST_F(MouseDriverTest, ExclusionAreaIncludesItsEdges) {
  struct Case {
    int row, column;
    bool hidden;
  };
  const Case cases[] = {
      {7, 14, true},   {9, 31, true},  {8, 20, true},  {6, 14, false},
      {10, 31, false}, {7, 13, false}, {9, 32, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " column " << c.column);
    call({.ax = 0x0001});
    driver.pointerMovedToCell(c.row, c.column);
    setExclusion(240, 64, 104, 48);  // corners given the other way round
    EXPECT_EQ(driver.cursorShown(), !c.hidden);
  }
}

TEST_F(MouseDriverTest, CursorEnteringTheAreaStaysHiddenUntilShownAgain) {
  call({.ax = 0x0001});
  driver.pointerMovedToCell(11, 22);
  setExclusion(104, 48, 240, 64);
  EXPECT_TRUE(driver.cursorShown());

  driver.pointerMovedToCell(8, 20);
  EXPECT_FALSE(driver.cursorShown());
  driver.pointerMovedToCell(11, 22);
  EXPECT_FALSE(driver.cursorShown()) << "leaving the area does not bring it back";

  call({.ax = 0x0001});
  EXPECT_TRUE(driver.cursorShown());
  EXPECT_FALSE(driver.exclusion().active);
  driver.pointerMovedToCell(8, 20);
  EXPECT_TRUE(driver.cursorShown()) << "the show ended the area";
}

TEST_F(MouseDriverTest, CursorPushedIntoTheAreaByTheProgramVanishesToo) {
  const std::vector<Call> pushes = {
      {.ax = 0x0004, .cx = 152, .dx = 56},
      {.ax = 0x0007, .cx = 104, .dx = 200},
  };
  for (const auto& push : pushes) {
    SCOPED_TRACE(push.ax);
    call({.ax = 0x0000});
    call({.ax = 0x0001});
    driver.pointerMovedToCell(8, 1);
    setExclusion(104, 48, 240, 64);
    call(push);
    EXPECT_FALSE(driver.cursorShown());
  }
}

TEST_F(MouseDriverTest, ButtonChangesWaitForPositionQueries) {
  driver.buttonsChanged(1);
  driver.buttonsChanged(1);  // no change: not queued twice
  driver.buttonsChanged(3);
  driver.buttonsChanged(0);
  std::vector<std::uint16_t> seen;
  for (int i = 0; i < 7; ++i) seen.push_back(query()[0]);
  // Each queued state is reported by two queries: a caller that asks for the
  // position between two click tests does not swallow the press.
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{1, 1, 3, 3, 0, 0, 0}));
}

TEST_F(MouseDriverTest, ChangeArrivingAfterALongHeldStateIsTakenAtOnce) {
  driver.buttonsChanged(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(query()[0], 1);
  driver.buttonsChanged(0);
  EXPECT_EQ(query()[0], 0);
}

TEST_F(MouseDriverTest, ButtonQueueIsBoundedAndEndsAtTheLatestState) {
  for (int i = 0; i < 1000; ++i) driver.buttonsChanged(static_cast<std::uint16_t>(i % 2 ? 0 : 2));
  EXPECT_EQ(driver.queuedButtonChanges(), MouseDriver::kMaxQueuedChanges);
  std::uint16_t last = 0xFFFF;
  while (driver.queuedButtonChanges() > 0) last = query()[0];
  EXPECT_EQ(last, 0);
}

TEST_F(MouseDriverTest, ResetDropsPendingChangesButKeepsTheButtonsHeld) {
  driver.buttonsChanged(1);
  driver.buttonsChanged(0);
  driver.buttonsChanged(2);
  call({.ax = 0x0021});
  EXPECT_EQ(driver.queuedButtonChanges(), 0u);
  EXPECT_EQ(query()[0], 2);
}

TEST_F(MouseDriverTest, PressAndReleaseBetweenTwoPollsAreBothSeenThroughTheMachine) {
  testing::HeadlessPc pc;
  pc.script().click(0, 1);
  std::vector<std::uint16_t> seen;
  for (int i = 0; i < 4; ++i) {
    CpuRegisters regs{.ax = 0x0003};
    pc.machine.raiseInterrupt(kMouseInterrupt, regs);
    seen.push_back(regs.bx);
  }
  // The press, with the release waiting behind it, is reported twice.
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{1, 1, 0, 0}));
}

TEST_F(MouseDriverTest, VersionEnableAndUnknownFunctions) {
  const auto version = call({.ax = 0x0024});
  EXPECT_EQ(version.bx, 0x0A00);
  EXPECT_GE(version.cx >> 8, 1);  // a known mouse type
  EXPECT_LE(version.cx >> 8, 5);

  const auto before = driver.overlay();
  for (std::uint16_t function : {0x0020, 0x0005, 0x0011, 0x0030, 0xFFFF}) {
    const auto regs = call({.ax = function, .bx = 0x1234, .cx = 0x5678, .dx = 0x9ABC});
    EXPECT_EQ(regs.ax, function);
    EXPECT_EQ(regs.bx, 0x1234);
    EXPECT_EQ(regs.cx, 0x5678);
    EXPECT_EQ(regs.dx, 0x9ABC);
  }
  EXPECT_EQ(driver.overlay().cellIndex, before.cellIndex);
  EXPECT_EQ(driver.cursorLevel(), -1);
  EXPECT_EQ(driver.callCount(0x0020), 1u);
  EXPECT_EQ(driver.callCount(0x0024), 1u);
  EXPECT_EQ(driver.totalCalls(), 4u) << "0030h and FFFFh lie outside the counted range";
  EXPECT_EQ(driver.recentCalls().back(), 0xFFFF);
}

}  // namespace
}  // namespace vxk::platform
