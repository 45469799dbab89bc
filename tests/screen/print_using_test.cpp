// Formatted number printing: the "#" fields, overflow, and where it prints.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "screen/console.h"
#include "support/headless_pc.h"

namespace vxk::screen {
namespace {

using testing::HeadlessPc;

TEST(PrintUsing, FillsEachFieldWithTheNextValue) {
  const struct {
    std::string picture;
    std::initializer_list<std::int16_t> values;
    std::string printed;
  } cases[] = {
      {"Row ## - Col ##", {7, 45}, "Row  7 - Col 45"},
      {"Row ## - Col ##", {123, 4}, "Row %123 - Col  4"},
      {"##", {-5}, "-5"},
      {"##", {0}, " 0"},
      {"##", {-10}, "%-10"},
      {"#", {9}, "9"},
      {"######", {-32768}, "-32768"},
      {"#####", {-32768}, "%-32768"},
      {"(##)", {3}, "( 3)"},
      {"##:##", {1, 2}, " 1: 2"},
      {"X=#### Y=####  ", {632, 192}, "X= 632 Y= 192  "},
      {"x ## y ## z", {1}, "x  1 y ## z"},  // after the last value: the rest as it stands
      {"no fields", {}, "no fields"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    HeadlessPc pc;
    EXPECT_EQ(FormatUsing(c.picture, c.values), c.printed);
  }
}

TEST(PrintUsing, PrintsAtTheCursorInTheCurrentAttributeThenEndsTheLine) {
  HeadlessPc pc;
  pc.fill('.', 0x07);
  SetColors(1, 7);
  LocateCursor(14, 50);
  PrintUsing("Row ## - Col ##", {7, 45});
  EXPECT_EQ(pc.textAt(14, 49, 17), ".Row  7 - Col 45.");
  EXPECT_EQ(pc.attrAt(14, 50), 0x71);
  EXPECT_EQ(pc.attrAt(14, 64), 0x71);
  EXPECT_EQ(pc.attrAt(14, 65), 0x07);
  EXPECT_EQ(Console().cursorRow, 15);
  EXPECT_EQ(Console().cursorColumn, 1);
}

}  // namespace
}  // namespace vxk::screen
