#pragma once
// A picture of the PC's text page as a VGA shows it: each cell a glyph of a
// console font in the 16 colours of the standard text palette, with the
// mouse driver's text cursor where it shows.
//
// Two simplifications: cells are as wide as the font's glyphs (8 pixels),
// without the VGA's ninth column, and a blinking cell is drawn as it looks
// while its character is shown, steadily.

#include <array>
#include <cstdint>
#include <vector>

#include "pictures/psf_font.h"
#include "platform/mouse_driver.h"
#include "platform/pc_types.h"

namespace vxk::pictures {

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The standard PC text palette, colour numbers 0 to 15.
inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},  // black
    {0x00, 0x00, 0xAA},  // blue
    {0x00, 0xAA, 0x00},  // green
    {0x00, 0xAA, 0xAA},  // cyan
    {0xAA, 0x00, 0x00},  // red
    {0xAA, 0x00, 0xAA},  // magenta
    {0xAA, 0x55, 0x00},  // brown
    {0xAA, 0xAA, 0xAA},  // light grey
    {0x55, 0x55, 0x55},  // dark grey
    {0x55, 0x55, 0xFF},  // light blue
    {0x55, 0xFF, 0x55},  // light green
    {0x55, 0xFF, 0xFF},  // light cyan
    {0xFF, 0x55, 0x55},  // light red
    {0xFF, 0x55, 0xFF},  // light magenta
    {0xFF, 0xFF, 0x55},  // yellow
    {0xFF, 0xFF, 0xFF},  // white
}};

/// An image whose pixels are colour numbers of kVgaPalette, row by row.
struct IndexedImage {
  IndexedImage(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
  std::uint8_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  int width, height;
  std::vector<std::uint8_t> pixels;
};

/// Draws the page cell by cell: 80 x 25 cells of the font's size (640 x 400
/// pixels with an 8 x 16 font). Each character byte shows the font's glyph
/// for its code page 437 character (a '?' glyph when the font has none).
IndexedImage RenderPage(const platform::TextPage& page,
                        const platform::MouseDriver::CursorOverlay& cursor, const PsfFont& font);

}  // namespace vxk::pictures
