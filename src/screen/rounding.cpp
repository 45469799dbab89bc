#include "screen/rounding.h"

#include <cmath>
#include <limits>

namespace vxk::screen {

namespace {

// Nearest integer, a half going to the even neighbour. Done by hand rather
// than through the floating-point environment, whose rounding mode any
// library may have changed.
double NearestEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <typename Int>
Int RoundSaturating(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = NearestEven(value);
  if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::min();
  }
  if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::numeric_limits<Int>::max();
  }
  return static_cast<Int>(rounded);
}

}  // namespace

std::int16_t RoundToInt16(double value) {
  return RoundSaturating<std::int16_t>(value);
}

std::int32_t RoundToInt32(double value) {
  return RoundSaturating<std::int32_t>(value);
}

double WholePart(double value) {
  return std::floor(value);
}

}  // namespace vxk::screen
