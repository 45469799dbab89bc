// Rounding a real to an integer (halves to even) and the whole part.

#include "screen/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vxk::screen {
namespace {

TEST(Rounding, ToNearestWithHalvesToTheEvenNeighbour) {
  const struct {
    double value;
    std::int16_t expected;
  } cases[] = {
      {26.5, 26},     {27.5, 28},         {2.5, 2},         {3.5, 4},         {-0.5, 0},
      {-1.5, -2},     {-2.5, -2},         {39.5, 40},       {38.5, 38},       {0.49999, 0},
      {0.50001, 1},   {-0.50001, -1},     {-7.2, -7},       {32767.4, 32767}, {32767.5, 32767},
      {40000, 32767}, {-32768.5, -32768}, {-40000, -32768}, {0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundToInt16(c.value), c.expected);
  }
}

TEST(Rounding, To32BitsKeepsValuesBeyond16Bits) {
  EXPECT_EQ(RoundToInt32(40000.5), 40000);
  EXPECT_EQ(RoundToInt32(-70001.5), -70002);
  EXPECT_EQ(RoundToInt32(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(RoundToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Rounding, WholePartRoundsDown) {
  const struct {
    double value, expected;
  } cases[] = {{3.75, 3}, {-3.25, -4}, {5, 5}, {-5, -5}, {0.99, 0}, {-0.01, -1}, {30.0 / 16, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(WholePart(c.value), c.expected);
  }
}

}  // namespace
}  // namespace vxk::screen
