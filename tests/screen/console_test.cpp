// The console: colours and their attribute, clearing, the cursor, printing
// with wrap and scroll, the cell read-back, and the range errors.

#include "screen/console.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "screen/direct_video.h"
#include "stop_check.h"
#include "support/headless_pc.h"

namespace vxk::screen {
namespace {

using testing::HeadlessPc;
using testing::RunExpectingStop;

TEST(Console, ColoursGiveTheAttributeByte) {
  const struct {
    std::optional<int> foreground, background, border;
    int attribute;
  } cases[] = {
      {0, 1, 0, 0x10},
      {12, 0, std::nullopt, 12},
      {1, 7, std::nullopt, 0x71},
      {17, 9, std::nullopt, 145},  // blinking blue on blue: bright backgrounds repeat 0-7
      {31, 15, 15, 0xFF},
      {std::nullopt, 3, std::nullopt, 0x3F},  // foreground kept from the first call
      {std::nullopt, std::nullopt, 4, 0x1F},  // border alone changes no attribute
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.foreground.value_or(-1) << ","
                                      << c.background.value_or(-1) << "," << c.border.value_or(-1));
    HeadlessPc pc;
    SetColors(15, 1);
    SetColors(c.foreground, c.background, c.border);
    EXPECT_EQ(Console().attribute, c.attribute);
  }
}

TEST(Console, ClearScreenBlanksEveryCellAndHomesTheCursor) {
  HeadlessPc pc;
  pc.fill('x', 0x70);
  LocateCursor(14, 50);
  SetColors(12, 0);
  ClearScreen();
  for (int row = 1; row <= 25; ++row) {
    ASSERT_EQ(pc.row(row), std::string(80, ' ')) << "row " << row;
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(pc.attrAt(row, column), 12) << row << "," << column;
    }
  }
  EXPECT_EQ(Console().cursorRow, 1);
  EXPECT_EQ(Console().cursorColumn, 1);
}

TEST(Console, CellAttributeReadsWhatDirectVideoWrote) {
  HeadlessPc pc;
  PrtScrn("a", 25, 80, 0x4E);
  PrtScrn("b", 1, 1, 0x9F);
  EXPECT_EQ(CellAttribute(25, 80), 0x4E);
  EXPECT_EQ(CellAttribute(1, 1), 0x9F);
  SetColors(0, 1);
  ClearScreen();
  EXPECT_EQ(CellAttribute(25, 80), 0x10);
}

TEST(Console, PrintWrapsAtColumn80AndScrollsPastRow25) {
  HeadlessPc pc;
  for (int row = 1; row <= 25; ++row) {
    PrtScrn(std::string(80, static_cast<char>('A' + row - 1)), static_cast<std::int16_t>(row), 1,
            0x07);
  }
  SetColors(14, 4);
  LocateCursor(24, 80);
  ConsolePrint("1");  // the last column: the cursor goes on to the next row
  EXPECT_EQ(Console().cursorRow, 25);
  EXPECT_EQ(Console().cursorColumn, 1);

  LocateCursor(25, 79);
  ConsolePrint("234");
  EXPECT_EQ(pc.row(1), std::string(80, 'B')) << "the page did not move up one row";
  EXPECT_EQ(pc.textAt(23, 79, 2), "X1") << "row 24 as printed before the scroll";
  EXPECT_EQ(pc.textAt(24, 78, 3), "Y23");
  EXPECT_EQ(pc.row(25), "4" + std::string(79, ' '));
  EXPECT_EQ(pc.attrAt(24, 79), 0x4E);
  EXPECT_EQ(pc.attrAt(25, 80), 0x4E) << "the new row is blank in the current attribute";
  EXPECT_EQ(Console().cursorRow, 25);
  EXPECT_EQ(Console().cursorColumn, 2);
}

TEST(Console, NewLineAtTheLastRowScrolls) {
  HeadlessPc pc;
  PrtScrn("top", 1, 1, 7);
  PrtScrn("bottom", 25, 1, 7);
  LocateCursor(25, 40);
  ConsoleNewLine();
  EXPECT_EQ(pc.textAt(24, 1, 6), "bottom");
  EXPECT_EQ(pc.textAt(1, 1, 3), "   ");
  EXPECT_EQ(Console().cursorRow, 25);
  EXPECT_EQ(Console().cursorColumn, 1);
}

TEST(Console, ArgumentsOutOfRangeStopTheProgram) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"foreground 32", [] { SetColors(32); }},
      {"foreground -1", [] { SetColors(-1); }},
      {"background 16", [] { SetColors(0, 16); }},
      {"border 16", [] { SetColors(std::nullopt, std::nullopt, 16); }},
      {"valid foreground, background 16", [] { SetColors(5, 16); }},
      {"cursor row 0", [] { LocateCursor(0, 1); }},
      {"cursor row 26", [] { LocateCursor(26, 1); }},
      {"cursor column 0", [] { LocateCursor(1, 0); }},
      {"cursor column 81", [] { LocateCursor(1, 81); }},
      {"cell row 26", [] { CellAttribute(26, 1); }},
      {"cell row 0", [] { CellAttribute(0, 80); }},
      {"cell column 0", [] { CellAttribute(1, 0); }},
      {"cell column 81", [] { CellAttribute(25, 81); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc;
    SetColors(7, 0);
    ClearScreen();
    LocateCursor(10, 20);
    const auto outcome = RunExpectingStop(pc, c.call, "Illegal function call");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(outcome.reportRow, 11);
    EXPECT_EQ(pc.attrAt(11, 1), 0x07) << "the failing call changed the colours";
  }
}

TEST(Console, ArgumentsAtTheEdgesOfTheirRangesAreAccepted) {
  HeadlessPc pc;
  const auto outcome = RunExpectingStop(
      pc,
      [] {
        SetColors(31, 15, 15);
        SetColors(0, 0, 0);
        LocateCursor(25, 80);
        LocateCursor(1, 1);
        CellAttribute(25, 80);
        CellAttribute(1, 1);
      },
      "Illegal function call");
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.reportRow, 0);
}

}  // namespace
}  // namespace vxk::screen
