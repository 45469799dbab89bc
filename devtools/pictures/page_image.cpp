#include "pictures/page_image.h"

#include <optional>

#include "platform/cp437.h"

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

void DrawCell(IndexedImage& image, const PsfFont& font, const GlyphTable& glyphs, int cell,
              std::uint8_t character, std::uint8_t attribute) {
  const std::uint8_t foreground = attribute & 0x0F;
  // Bit 7 is blink, not a brighter background.
  const std::uint8_t background = (attribute >> 4) & 0x07;
  const auto glyph = glyphs[character];
  const int left = (cell % platform::kColumns) * font.width();
  const int top = (cell / platform::kColumns) * font.height();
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
  for (int cell = 0; cell < platform::kCells; ++cell) {
    std::uint8_t character = page[static_cast<std::size_t>(2 * cell)];
    std::uint8_t attribute = page[static_cast<std::size_t>(2 * cell + 1)];
    if (cursor.visible && cursor.cellIndex == cell) {
      const auto shown = platform::MouseDriver::ApplyCursorMasks(
          static_cast<std::uint16_t>(attribute << 8 | character), cursor.screenMask,
          cursor.cursorMask);
      character = static_cast<std::uint8_t>(shown & 0xFF);
      attribute = static_cast<std::uint8_t>(shown >> 8);
    }
    DrawCell(image, font, glyphs, cell, character, attribute);
  }
  return image;
}

}  // namespace vxk::pictures
