#include "pictures/page_image.h"

#include <optional>

#include "platform/cp437.h"
#include "platform/page_cell.h"

namespace vxk::pictures {

namespace {

using GlyphTable = std::array<std::optional<std::size_t>, 256>;

GlyphTable GlyphsOfCodePage(const PsfFont& font) {
  const std::optional<std::size_t> unknown = font.glyphOf(U'?');
  GlyphTable glyphs;
  for (int code = 0; code < 256; ++code) {
    const auto glyph = font.glyphOf(platform::Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    glyphs[static_cast<std::size_t>(code)] = glyph ? glyph : unknown;
  }
  return glyphs;
}

void DrawCell(IndexedImage& image, const PsfFont& font, const GlyphTable& glyphs, int row,
              int column, platform::Cell cell) {
  const std::uint8_t foreground = cell.attribute & 0x0F;
  // Bit 7 is blink, not a brighter background.
  const std::uint8_t background = (cell.attribute >> 4) & 0x07;
  const auto glyph = glyphs[cell.character];
  const int left = (column - 1) * font.width();
  const int top = (row - 1) * font.height();
  for (int y = 0; y < font.height(); ++y) {
    std::uint8_t* row =
        &image.pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(image.width) +
                      static_cast<std::size_t>(left)];
    for (int x = 0; x < font.width(); ++x)
      row[x] = glyph && font.pixel(*glyph, x, y) ? foreground : background;
  }
}

}  // namespace

IndexedImage RenderPage(const platform::TextPage& page,
                        const platform::MouseDriver::CursorOverlay& cursor, const PsfFont& font) {
  IndexedImage image(platform::kColumns * font.width(), platform::kRows * font.height());
  const GlyphTable glyphs = GlyphsOfCodePage(font);
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      const int cell = platform::CellIndex(row, column);
      DrawCell(image, font, glyphs, row, column, cursor.shown(cell, platform::CellAt(page, cell)));
    }
  }
  return image;
}

}  // namespace vxk::pictures
