#pragma once
// The PC's text page as a VGA shows it in mode 3: 80 x 25 cells of 9 x 16
// pixels on a 720 x 400 screen, in the standard 16-colour palette, with the
// mouse driver's text cursor where it shows. Pure: the page and the blink
// phase in, colour numbers out; the browser host and the pictures both draw
// with it.
//
// What the adapter does that a plain font renderer would not:
// - the ninth column of each cell is background, except for the
//   line-drawing characters C0h-DFh, whose eighth column is repeated there
//   so that frames and blocks join up across cells;
// - attribute bit 7 blinks the character rather than brightening the
//   background: for 16 frames the foreground shows, for the next 16 the
//   background colour stands in for it, at about 70 frames a second.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/pc_types.h"
#include "platform/vga/psf_font.h"

namespace vxk::platform::vga {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
inline constexpr int kCellWidth = 9;
inline constexpr int kWidth = kColumns * kCellWidth;  // 720
inline constexpr int kHeight = kRows * kGlyphHeight;  // 400

/// The line-drawing characters, whose eighth column fills the ninth.
inline constexpr std::uint8_t kFirstLineDrawing = 0xC0, kLastLineDrawing = 0xDF;

/// Mode 3's refresh: a 28.322 MHz dot clock over 900 x 449 dots a frame.
inline constexpr double kFramesPerSecond = 28.322e6 / (900.0 * 449.0);
inline constexpr int kFramesPerBlinkPhase = 16;
inline constexpr double kBlinkPhaseMillis = kFramesPerBlinkPhase * 1000.0 / kFramesPerSecond;

/// Whether blinking characters show `millis` after the display started
/// (they start shown).
bool BlinkShown(std::uint64_t millis);
/// Milliseconds from `millis` until blinking characters next appear or
/// vanish (at least 1).
std::uint64_t UntilBlinkChange(std::uint64_t millis);

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The standard text palette, colour numbers 0 to 15.
inline constexpr std::array<Rgb, 16> kPalette = {{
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

/// An image whose pixels are colour numbers of kPalette, row by row.
struct IndexedImage {
  IndexedImage(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
  std::uint8_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  friend bool operator==(const IndexedImage&, const IndexedImage&) = default;
  int width, height;
  std::vector<std::uint8_t> pixels;
};

/// The character generator: each code's glyph, a byte a row, bit 7 the
/// leftmost pixel.
class CharacterSet {
 public:
  using Glyph = std::array<std::uint8_t, kGlyphHeight>;
  explicit CharacterSet(const std::array<Glyph, 256>& glyphs) : glyphs_(glyphs) {}
  /// The code page 437 characters as `font` draws them, found through its
  /// Unicode table; one the font lacks shows as its '?'. Throws FontError
  /// unless the font's glyphs are 8 x 16, the size the VGA's text mode has.
  static CharacterSet FromFont(const PsfFont& font);

  std::uint8_t row(std::uint8_t code, int y) const {
    return glyphs_[code][static_cast<std::size_t>(y)];
  }

 private:
  std::array<Glyph, 256> glyphs_;
};

/// Draws the page into `image` (kWidth x kHeight), `cursor` over it,
/// blinking characters in the phase `blinkShown`.
void DrawTextPage(const TextPage& page, const MouseDriver::CursorOverlay& cursor,
                  const CharacterSet& characters, bool blinkShown, IndexedImage& image);
IndexedImage DrawTextPage(const TextPage& page, const MouseDriver::CursorOverlay& cursor,
                          const CharacterSet& characters, bool blinkShown = true);

/// Whether any cell on show blinks, so that the picture changes with the
/// blink phase.
bool AnyCellBlinks(const TextPage& page, const MouseDriver::CursorOverlay& cursor);

}  // namespace vxk::platform::vga
