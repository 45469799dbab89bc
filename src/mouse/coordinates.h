#pragma once
// Conversions between 1-based text rows or columns and the driver's pixels,
// one text cell being 8 by 8 pixels.

#include <cstdint>

namespace vxk::mouse {

/// (n - 1) * 8 in 16-bit arithmetic: values that overflow wrap around.
std::int16_t TextToPixel(std::int16_t n);
/// p / 8 + 1 rounded to the nearest whole number, halves to the even one.
std::int16_t PixelToText(std::int16_t p);

/// A rectangle given top, left, bottom, right, as the routines take it.
struct Rectangle {
  std::int16_t top = 0, left = 0, bottom = 0, right = 0;
};
/// With `text` non-zero the rectangle is in text rows and columns: it is
/// converted to pixels, or rejected (false) when any of its
/// rows or columns is below 1. With `text` 0 it is already in pixels.
bool ToDriverPixels(Rectangle& rectangle, std::int16_t text);

}  // namespace vxk::mouse
