// Shadows: where each style falls, when it is refused (and the caller told),
// and the colour of the tinted styles.

#include <gtest/gtest.h>

#include <string>

#include "platform/page_cell.h"
#include "support/headless_pc.h"
#include "window/cp437_picture.h"
#include "window/window.h"

namespace vxk::window {
namespace {

using testing::HeadlessPc;
using testing::Lines;
using testing::Picture;

constexpr std::uint8_t kShade = 177;

struct PlacementCase {
  std::int16_t style, height, frame;
  std::string picture;  // rows 2-7, columns 1-12; the window is at (3, 4), 5 wide
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << "style " << c.style << ", height " << c.height;
}

class ShadowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ShadowPlacementTest, CastsTheSideAndBottomStrips) {
  const PlacementCase& c = GetParam();
  HeadlessPc pc;
  pc.fill('.', 0x1E);
  std::int16_t shadow = c.style;
  DoWindow(3, 4, c.height, 5, 7, 0, c.frame, shadow, "", 0);
  EXPECT_EQ(shadow, c.style) << "a shadow that fits is kept";
  EXPECT_EQ(Picture(pc, 2, 1, 6, 12), Lines(c.picture));
}

const char* const kLeftShadow = R"(
............
...┌───┐....
.▒▒│   │....
.▒▒└───┘....
.▒▒▒▒▒......
............
)";
const char* const kRightShadow = R"(
............
...┌───┐....
...│   │▒▒..
...└───┘▒▒..
.....▒▒▒▒▒..
............
)";

INSTANTIATE_TEST_SUITE_P(Styles, ShadowPlacementTest,
                         ::testing::Values(PlacementCase{1, 3, 1, kLeftShadow},
                                           PlacementCase{3, 3, 1, kLeftShadow},
                                           PlacementCase{2, 3, 1, kRightShadow},
                                           PlacementCase{4, 3, 1, kRightShadow},
                                           // A window of no height still casts its
                                           // bottom strip on the row below its top.
                                           PlacementCase{2, 0, 0, R"(
............
............
.....▒▒▒▒▒..
............
............
............
)"}));

struct RefusalCase {
  const char* name;
  std::int16_t style, row, column, height, width;
  std::int16_t after;  // the caller's variable afterwards
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class ShadowRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A refused shadow is reported only through the caller's variable; the
// window is drawn all the same.
TEST_P(ShadowRefusalTest, KeepsOrRefusesTheShadow) {
  const RefusalCase& c = GetParam();
  HeadlessPc pc;
  std::int16_t shadow = c.style;
  DoWindow(c.row, c.column, c.height, c.width, 15, 1, 1, shadow, "", 0);
  EXPECT_EQ(shadow, c.after);
  EXPECT_EQ(pc.charAt(c.row, c.column), 218) << "the window is drawn";
  bool shaded = false;
  for (int row = 1; row <= 25; ++row) {
    shaded = shaded || pc.row(row).find(static_cast<char>(kShade)) != std::string::npos;
  }
  EXPECT_EQ(shaded, c.after > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ShadowRefusalTest,
    ::testing::Values(RefusalCase{"right edge on 77", 2, 5, 60, 4, 18, 2},
                      RefusalCase{"right edge on 78", 2, 5, 60, 4, 19, 0},
                      RefusalCase{"tinted, right edge on 77", 4, 5, 60, 4, 18, 4},
                      RefusalCase{"tinted, right edge on 78", 4, 5, 60, 4, 19, 0},
                      RefusalCase{"left, column 3", 1, 5, 3, 4, 10, 1},
                      RefusalCase{"left, column 2", 1, 5, 2, 4, 10, 0},
                      RefusalCase{"tinted left, column 2", 3, 5, 2, 4, 10, 0},
                      RefusalCase{"bottom edge on 24", 2, 20, 5, 5, 10, 2},
                      RefusalCase{"bottom edge on 25", 2, 21, 5, 5, 10, 0},
                      RefusalCase{"left, bottom edge on 25", 3, 21, 5, 5, 10, 0},
                      RefusalCase{"style 5", 5, 5, 10, 4, 10, 0},
                      RefusalCase{"style 9", 9, 5, 10, 4, 10, 0},
                      RefusalCase{"no shadow asked", 0, 5, 10, 4, 10, 0},
                      RefusalCase{"negative: untouched", -1, 5, 10, 4, 10, -1}));

// The shadow is judged before the window, so the caller's variable tells
// the truth even about a window that is not drawn; a window off the screen
// with a tinted shadow returns quietly instead of sampling off the screen.
TEST(ShadowTest, IsJudgedEvenWhenTheWindowIsNotDrawn) {
  struct Case {
    std::int16_t style, row, column;
    std::int16_t after;
  };
  for (const Case& c : {Case{2, 5, 75, 0}, Case{1, 5, 0, 0}, Case{3, 0, 10, 3}, Case{4, -3, 10, 4},
                        Case{4, 26, 10, 0}}) {
    HeadlessPc pc;
    const auto before = pc.machine.page();
    std::int16_t shadow = c.style;
    DoWindow(c.row, c.column, 3, 10, 15, 1, 1, shadow, "", 0);
    EXPECT_EQ(shadow, c.after) << "style " << c.style << " at " << c.row << "," << c.column;
    EXPECT_EQ(pc.machine.page(), before)
        << "style " << c.style << " at " << c.row << "," << c.column;
  }
}

// The tinted styles take the background shown in the window's top row just
// beside it, on the shadow's side, and drop foreground and blink.
TEST(ShadowTest, TintsWithTheSampledBackground) {
  struct Case {
    std::int16_t style;
    std::uint8_t attribute;
  };
  constexpr int kRow = 5, kColumn = 10, kWidth = 8;
  for (const Case& c : {Case{1, 0x00}, Case{2, 0x00}, Case{3, 0x20}, Case{4, 0x30}}) {
    HeadlessPc pc;
    pc.fill('.', 0x9E);  // blinking yellow on blue
    auto paint = [&](int row, int column, std::uint8_t attribute) {
      platform::SetCell(pc.machine.page(), row, column, {'.', attribute});
    };
    paint(kRow, kColumn - 1, 0xA4);           // sampled for the left shadow: green
    paint(kRow, kColumn + kWidth + 1, 0xB5);  // sampled for the right shadow: cyan
    paint(kRow, kColumn - 2, 0xC0);           // neighbours that must not be sampled
    paint(kRow, kColumn + kWidth, 0xD0);
    paint(kRow + 1, kColumn - 1, 0xE0);
    paint(kRow + 1, kColumn + kWidth + 1, 0xF0);
    std::int16_t shadow = c.style;
    DoWindow(kRow, kColumn, 4, kWidth, 15, 4, 1, shadow, "", 0);
    int shaded = 0;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        if (pc.charAt(row, column) != kShade) continue;
        ++shaded;
        EXPECT_EQ(pc.attrAt(row, column), c.attribute)
            << "style " << c.style << " at " << row << "," << column;
      }
    }
    EXPECT_EQ(shaded, 2 * 3 + kWidth) << "style " << c.style;
  }
}

TEST(ShadowTest, TintsOverAPlainGround) {
  for (std::uint8_t ground : {0x1E, 0x9E}) {
    HeadlessPc pc;
    pc.fill(' ', ground);
    std::int16_t shadow = 4;
    DoWindow(3, 10, 4, 8, 15, 4, 1, shadow, "", 0);
    EXPECT_EQ(pc.charAt(7, 14), kShade);
    EXPECT_EQ(pc.attrAt(7, 14), 0x10) << "ground " << int{ground};
  }
}

}  // namespace
}  // namespace vxk::window
