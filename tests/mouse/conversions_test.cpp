#include <gtest/gtest.h>

#include "mouse/coordinates.h"
#include "mouse/version_text.h"

namespace vxk::mouse {
namespace {

TEST(VersionText, MajorThenEachNibbleOfTheMinorInDecimal) {
  struct Case {
    std::uint16_t bx;
    const char* text;
  };
  const Case cases[] = {
      {0x0626, "6.26"}, {0x0805, "8.05"},   {0x0710, "7.10"},   {0x0A00, "10.00"},
      {0x0000, "0.00"}, {0x00FF, "0.1515"}, {0x0A1F, "10.115"}, {0xFF9A, "255.910"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VersionText(c.bx), c.text) << std::hex << c.bx;
  }
}

TEST(TextToPixel, RowsAndColumnsBecomeCellCornersWithSixteenBitWrap) {
  struct Case {
    std::int16_t n, pixel;
  };
  const Case cases[] = {
      {1, 0}, {2, 8}, {11, 80}, {22, 168}, {80, 632}, {0, -8}, {-32768, -8}, {4097, -32768},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToPixel(c.n), c.pixel) << c.n;
}

TEST(PixelToText, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    std::int16_t pixel, n;
  };
  const Case cases[] = {
      {0, 1}, {80, 11}, {632, 80}, {12, 2}, {20, 4}, {4, 2}, {-4, 0}, {3, 1}, {5, 2}, {-8, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PixelToText(c.pixel), c.n) << c.pixel;
}

TEST(ToDriverPixels, ConvertsTextRectanglesAndRejectsRowsOrColumnsBelowOne) {
  struct Case {
    Rectangle given;
    std::int16_t text;
    bool accepted;
    Rectangle pixels;
  };
  const Case cases[] = {
      {{6, 6, 13, 38}, 1, true, {40, 40, 96, 296}},
      {{7, 14, 9, 31}, -1, true, {48, 104, 64, 240}},
      {{0, 6, 13, 38}, 1, false, {}},
      {{6, 0, 13, 38}, 1, false, {}},
      {{6, 6, 0, 38}, 1, false, {}},
      {{6, 6, 13, -2}, 1, false, {}},
      {{0, -5, 13, 38}, 0, true, {0, -5, 13, 38}},
  };
  for (const auto& c : cases) {
    Rectangle r = c.given;
    ASSERT_EQ(ToDriverPixels(r, c.text), c.accepted)
        << c.given.top << "," << c.given.left << "," << c.given.bottom << "," << c.given.right;
    if (!c.accepted) continue;
    EXPECT_EQ(r.top, c.pixels.top);
    EXPECT_EQ(r.left, c.pixels.left);
    EXPECT_EQ(r.bottom, c.pixels.bottom);
    EXPECT_EQ(r.right, c.pixels.right);
  }
}

}  // namespace
}  // namespace vxk::mouse
