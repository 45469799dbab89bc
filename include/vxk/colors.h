#pragma once
// The sixteen colours of the PC's text palette by name, and the attribute
// byte made of two of them, for SetColors, DoWindow, MouseCursor (colours)
// and PrtScrn (an attribute):
//   PrtScrn("Ready", 25, 1, Attribute(kYellow, kBlue));

#include <cstdint>

namespace vxk {

/// Backgrounds take the first eight only (kBlack to kLightGrey).
enum Color : std::int16_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

/// The attribute byte of `foreground` (a Color) on `background` (kBlack to
/// kLightGrey): background * 16 + foreground, as the toolkit builds it.
constexpr std::int16_t Attribute(std::int16_t foreground, std::int16_t background) {
  return static_cast<std::int16_t>(background * 16 + foreground);
}

}  // namespace vxk
