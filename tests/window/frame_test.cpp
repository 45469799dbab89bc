// The window body: frame styles, fill, attribute, sizes and windows that do
// not fit.

#include <gtest/gtest.h>

#include <string>

#include "screen/stop_check.h"
#include "support/headless_pc.h"
#include "window/cp437_picture.h"
#include "window/window.h"

namespace vxk::window {
namespace {

using testing::HeadlessPc;
using testing::Lines;
using testing::Picture;

struct StyleCase {
  std::int16_t frame;
  std::string picture;  // the window and one cell of ground around it
};

void PrintTo(const StyleCase& c, std::ostream* os) {
  *os << "frame " << c.frame;
}

class FrameStyleTest : public ::testing::TestWithParam<StyleCase> {};

// Each style's eight characters in their places, and its title brackets set
// into the bottom edge; the ground around the window stays untouched.
TEST_P(FrameStyleTest, DrawsTheStyleCharactersAndBrackets) {
  HeadlessPc pc;
  pc.fill('.', 0x07);
  DoWindow(2, 3, 4, 9, 14, 1, GetParam().frame, 0, "X", 3);
  EXPECT_EQ(Picture(pc, 1, 2, 6, 11), Lines(GetParam().picture)) << "frame " << GetParam().frame;
  for (int row = 2; row <= 5; ++row) {
    for (int column = 3; column <= 11; ++column) {
      EXPECT_EQ(pc.attrAt(row, column), 0x1E) << row << "," << column;
    }
  }
  EXPECT_EQ(pc.attrAt(2, 2), 0x07);
  EXPECT_EQ(pc.attrAt(6, 3), 0x07);
}

INSTANTIATE_TEST_SUITE_P(AllStyles, FrameStyleTest,
                         ::testing::Values(StyleCase{1, R"(
...........
.┌───────┐.
.│       │.
.│       │.
.└─┤ X ├─┘.
...........
)"},
                                           StyleCase{2, R"(
...........
.╔═══════╗.
.║       ║.
.║       ║.
.╚═╡ X ╞═╝.
...........
)"},
                                           StyleCase{3, R"(
...........
.╒═══════╕.
.│       │.
.│       │.
.╘═╡ X ╞═╛.
...........
)"},
                                           StyleCase{4, R"(
...........
.╓───────╖.
.║       ║.
.║       ║.
.╙─┤ X ├─╜.
...........
)"},
                                           StyleCase{5, R"(
...........
.█▀▀▀▀▀▀▀█.
.█       █.
.█       █.
.█▄▌ X ▐▄█.
...........
)"}));

TEST(DoWindowTest, DrawsTheMenuWindow) {
  HeadlessPc pc;
  pc.fill('.', 0x07);
  DoWindow(8, 25, 10, 31, 14, 0, 5, 0, " Vexkit Menu ", 3);
  EXPECT_EQ(Picture(pc, 7, 24, 12, 33), Lines(R"(
.................................
.█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█.
.█                             █.
.█                             █.
.█                             █.
.█                             █.
.█                             █.
.█                             █.
.█                             █.
.█                             █.
.█▄▄▄▄▄▄▌  Vexkit Menu  ▐▄▄▄▄▄▄█.
.................................
)"));
  for (int row = 8; row <= 17; ++row) {
    for (int column = 25; column <= 55; ++column) ASSERT_EQ(pc.attrAt(row, column), 14);
  }
}

TEST(DoWindowTest, WithoutAFrameFillsTheRectangle) {
  for (std::int16_t frame : {0, 6, -1}) {
    HeadlessPc pc;
    pc.fill('.', 0x07);
    DoWindow(2, 2, 3, 4, 15, 2, frame, 0, "", 0);
    EXPECT_EQ(Picture(pc, 1, 1, 5, 6), Lines(R"(
......
.    .
.    .
.    .
......
)")) << "frame "
     << frame;
    EXPECT_EQ(pc.attrAt(2, 2), 0x2F);
    EXPECT_EQ(pc.attrAt(4, 5), 0x2F);
  }
}

// The background keeps only its low three bits; the foreground is added as
// it is, so a large one reaches the background and blink bits.
TEST(DoWindowTest, BuildsTheAttributeFromTheColours) {
  struct Case {
    std::int16_t foreground, background;
    std::uint8_t attribute;
  };
  for (const Case& c : {Case{14, 0, 14}, Case{15, 4, 0x4F}, Case{0, 9, 0x10}, Case{20, 1, 0x24},
                        Case{31, 7, 0x8F}}) {
    HeadlessPc pc;
    DoWindow(3, 3, 4, 12, c.foreground, c.background, 1, 0, "T", 2);
    const std::string where = std::to_string(c.foreground) + "/" + std::to_string(c.background);
    EXPECT_EQ(pc.attrAt(3, 3), c.attribute) << "frame, " << where;
    EXPECT_EQ(pc.attrAt(4, 5), c.attribute) << "body, " << where;
    EXPECT_EQ(pc.attrAt(3, 9), c.attribute) << "title, " << where;
  }
}

struct SizeCase {
  const char* name;
  std::int16_t height, width, frame;
  std::string picture;  // rows 1-5, columns 1-6; the window is at (2, 2)
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class SmallWindowTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SmallWindowTest, DrawsWhatTheSizeLeaves) {
  HeadlessPc pc;
  pc.fill('.', 0x07);
  DoWindow(2, 2, GetParam().height, GetParam().width, 7, 0, GetParam().frame, 0, "", 0);
  EXPECT_EQ(Picture(pc, 1, 1, 5, 6), Lines(GetParam().picture)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallWindowTest,
                         ::testing::Values(SizeCase{"height 2: no interior rows", 2, 4, 1, R"(
......
.┌──┐.
.└──┘.
......
......
)"},
                                           SizeCase{"height 1: bottom edge below", 1, 4, 1, R"(
......
.┌──┐.
.└──┘.
......
......
)"},
                                           SizeCase{"width 2: corners only", 3, 2, 1, R"(
......
.┌┐...
.││...
.└┘...
......
)"},
                                           SizeCase{"width 0 without frame: nothing", 3, 0, 0,
                                                    R"(
......
......
......
......
......
)"}));

TEST(DoWindowTest, DrawsNothingForAWindowOffTheScreen) {
  struct Case {
    std::int16_t row, column, height, width;
  };
  for (const Case& c : {Case{5, 71, 3, 11}, Case{20, 5, 7, 10}, Case{0, 5, 3, 10},
                        Case{5, 0, 3, 10}, Case{-2, -2, 3, 3}}) {
    HeadlessPc pc;
    pc.fill('.', 0x07);
    const auto before = pc.machine.page();
    DoWindow(c.row, c.column, c.height, c.width, 15, 1, 1, 0, "Title", 0);
    EXPECT_EQ(pc.machine.page(), before)
        << c.row << "," << c.column << " " << c.height << "x" << c.width;
  }
  HeadlessPc pc;  // the largest window that fits, for contrast
  DoWindow(1, 1, 25, 80, 15, 1, 1, 0, "", 0);
  EXPECT_EQ(pc.charAt(25, 80), 217);
}

// A frame needs two corners; a narrower framed window (or a negative width)
// is an error of the caller that stops the program, reported in this unit.
TEST(DoWindowTest, StopsOnAWidthTooSmallForTheLines) {
  struct Case {
    std::int16_t width, frame;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 5}, Case{-1, 0}}) {
    HeadlessPc pc;
    const auto outcome = testing::RunExpectingStop(
        pc, [&] { DoWindow(5, 5, 4, c.width, 7, 0, c.frame, 0, "", 0); }, "Illegal function call");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(
        outcome.reportLine.starts_with("Illegal function call in module VXWIND   at address "))
        << "width " << c.width << " frame " << c.frame;
  }
}

}  // namespace
}  // namespace vxk::window
