#pragma once
// Bitmap console fonts in the PC Screen Font formats (PSF 1 and 2) that Linux
// consoles load, with the table that says which Unicode characters each
// glyph shows: where the VGA's glyphs come from, read as data because the
// font is licensed apart from the toolkit.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace vxk::platform::vga {

/// A font file that cannot be read: the message says what is wrong with it.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PsfFont {
 public:
  /// Parses the bytes of a PSF 1 or PSF 2 font (not compressed). Throws
  /// FontError for anything else, and for a font cut short or out of bounds.
  static PsfFont Parse(std::span<const std::uint8_t> bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t glyphCount() const { return glyphCount_; }
  bool hasUnicodeTable() const { return !unicode_.empty(); }

  /// The glyph that shows `character`, from the font's Unicode table; without
  /// a table, the glyph numbered like the character, if there is one.
  std::optional<std::size_t> glyphOf(char32_t character) const;
  /// Whether pixel (x, y) of glyph `glyph` is set, x from the left, y from the
  /// top. Pre: glyph < glyphCount(), 0 <= x < width(), 0 <= y < height().
  bool pixel(std::size_t glyph, int x, int y) const;

 private:
  static PsfFont ParseVersion1(std::span<const std::uint8_t> bytes);
  static PsfFont ParseVersion2(std::span<const std::uint8_t> bytes);
  void mapCharacter(char32_t character, std::size_t glyph);

  int width_ = 0;
  int height_ = 0;
  std::size_t glyphCount_ = 0;
  std::size_t rowBytes_ = 0;
  std::vector<std::uint8_t> bitmaps_;
  std::unordered_map<char32_t, std::size_t> unicode_;
};

}  // namespace vxk::platform::vga
