#include "platform/vga/text_mode.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/cp437.h"
#include "platform/page_cell.h"

namespace vxk::platform::vga {

namespace {

constexpr std::uint8_t kBlinkBit = 0x80;

// The nine pixels of one row of a cell, bit 8 the leftmost.
unsigned NineDots(std::uint8_t character, std::uint8_t glyphRow) {
  const bool lineDrawing = character >= kFirstLineDrawing && character <= kLastLineDrawing;
  return static_cast<unsigned>(glyphRow) << 1 | (lineDrawing ? (glyphRow & 1u) : 0u);
}

void DrawCell(IndexedImage& image, const CharacterSet& characters, int cell, Cell shown,
              bool blinkShown) {
  const std::uint8_t background = (shown.attribute >> 4) & 0x07;
  const bool hidden = (shown.attribute & kBlinkBit) && !blinkShown;
  const std::uint8_t foreground = hidden ? background : shown.attribute & 0x0F;
  const int left = (ColumnOfCell(cell) - 1) * kCellWidth;
  const int top = (RowOfCell(cell) - 1) * kGlyphHeight;
  for (int y = 0; y < kGlyphHeight; ++y) {
    const unsigned dots = NineDots(shown.character, characters.row(shown.character, y));
    std::uint8_t* out =
        &image.pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(image.width) +
                      static_cast<std::size_t>(left)];
    for (int x = 0; x < kCellWidth; ++x)
      out[x] = (dots >> (kCellWidth - 1 - x)) & 1u ? foreground : background;
  }
}

}  // namespace

bool BlinkShown(std::uint64_t millis) {
  return static_cast<std::uint64_t>(static_cast<double>(millis) / kBlinkPhaseMillis) % 2 == 0;
}

std::uint64_t UntilBlinkChange(std::uint64_t millis) {
  const double phases = std::floor(static_cast<double>(millis) / kBlinkPhaseMillis) + 1;
  const double change = std::ceil(phases * kBlinkPhaseMillis);
  return std::max<std::uint64_t>(1, static_cast<std::uint64_t>(change) - millis);
}

CharacterSet CharacterSet::FromFont(const PsfFont& font) {
  if (font.width() != kGlyphWidth || font.height() != kGlyphHeight)
    throw FontError("the VGA's text mode needs an 8 x 16 font, not " +
                    std::to_string(font.width()) + " x " + std::to_string(font.height()));
  const std::optional<std::size_t> unknown = font.glyphOf(U'?');
  std::array<Glyph, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    auto glyph = font.glyphOf(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    if (!glyph) glyph = unknown;
    if (!glyph) continue;  // blank
    for (int y = 0; y < kGlyphHeight; ++y) {
      std::uint8_t bits = 0;
      for (int x = 0; x < kGlyphWidth; ++x)
        if (font.pixel(*glyph, x, y)) bits |= static_cast<std::uint8_t>(0x80 >> x);
      glyphs[static_cast<std::size_t>(code)][static_cast<std::size_t>(y)] = bits;
    }
  }
  return CharacterSet(glyphs);
}

void DrawTextPage(const TextPage& page, const MouseDriver::CursorOverlay& cursor,
                  const CharacterSet& characters, bool blinkShown, IndexedImage& image) {
  for (int cell = 0; cell < kCells; ++cell)
    DrawCell(image, characters, cell, cursor.shown(cell, CellAt(page, cell)), blinkShown);
}

IndexedImage DrawTextPage(const TextPage& page, const MouseDriver::CursorOverlay& cursor,
                          const CharacterSet& characters, bool blinkShown) {
  IndexedImage image(kWidth, kHeight);
  DrawTextPage(page, cursor, characters, blinkShown, image);
  return image;
}

bool AnyCellBlinks(const TextPage& page, const MouseDriver::CursorOverlay& cursor) {
  for (int cell = 0; cell < kCells; ++cell)
    if (cursor.shown(cell, CellAt(page, cell)).attribute & kBlinkBit) return true;
  return false;
}

}  // namespace vxk::platform::vga
