#pragma once
// How the toolkit turns reals into whole numbers. Centring (Ctr) gives a
// real; pass it on as a column through RoundToInt16 so a half goes the same
// way the toolkit's own arithmetic goes.

#include <cstdint>

namespace vxk::screen {

/// A real converted to a 16-bit integer: to the nearest, halves to the even
/// neighbour (26.5 -> 26, 27.5 -> 28, -0.5 -> 0). Values beyond the 16-bit
/// range saturate.
std::int16_t RoundToInt16(double value);
/// The same to 32 bits.
std::int32_t RoundToInt32(double value);
/// The whole part: the largest integer not greater than the value
/// (3.75 -> 3, -3.25 -> -4).
double WholePart(double value);

}  // namespace vxk::screen
