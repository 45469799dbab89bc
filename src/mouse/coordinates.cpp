#include "mouse/coordinates.h"

#include "screen/rounding.h"

namespace vxk::mouse {

std::int16_t TextToPixel(std::int16_t n) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((n - 1) * 8));
}

std::int16_t PixelToText(std::int16_t p) {
  return screen::RoundToInt16(p / 8.0 + 1.0);
}

bool ToDriverPixels(Rectangle& r, std::int16_t text) {
  if (text == 0) return true;
  if (r.top < 1 || r.left < 1 || r.bottom < 1 || r.right < 1) return false;
  r = {TextToPixel(r.top), TextToPixel(r.left), TextToPixel(r.bottom), TextToPixel(r.right)};
  return true;
}

}  // namespace vxk::mouse
