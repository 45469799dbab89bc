#pragma once
// Small PSF fonts made byte by byte, for the tests of the font reader and of
// the font files that hold them.

#include <cstdint>
#include <vector>

namespace vxk::platform::vga {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Three glyphs 10 pixels wide (two bytes a row) and 3 high; glyph g has row
// y filled with the byte pair (g, y | 0x40). The table gives glyph 1 'A' and
// U+2588, glyph 2 only a sequence (e + combining acute), glyph 0 nothing.
inline Bytes Psf2Fixture(std::uint32_t width = 10, std::uint32_t glyphSize = 6) {
  Bytes font = {0x72, 0xB5, 0x4A, 0x86};
  Put32(font, 0);   // version
  Put32(font, 32);  // header size
  Put32(font, 1);   // has a Unicode table
  Put32(font, 3);   // glyphs
  Put32(font, glyphSize);
  Put32(font, 3);  // height
  Put32(font, width);
  for (std::uint8_t g = 0; g < 3; ++g) {
    for (std::uint8_t y = 0; y < 3; ++y)
      font.insert(font.end(), {g, static_cast<std::uint8_t>(y | 0x40)});
  }
  font.insert(font.end(), {0xFF});                         // glyph 0
  font.insert(font.end(), {'A', 0xE2, 0x96, 0x88, 0xFF});  // glyph 1: A, U+2588
  font.insert(font.end(), {0xFE, 'e', 0xCC, 0x81, 0xFF});  // glyph 2: a sequence only
  return font;
}

// 256 glyphs of 2 rows, glyph g's rows both g; the table gives glyph 0x41 'A'
// and U+0391, then a sequence, and glyph 0xDB U+2588.
inline Bytes Psf1Fixture() {
  Bytes font = {0x36, 0x04, 0x06, 2};  // table with sequences, 256 glyphs, 2 rows
  for (int g = 0; g < 256; ++g)
    font.insert(font.end(), {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g)});
  for (int g = 0; g < 256; ++g) {
    if (g == 0x41)
      font.insert(font.end(), {0x41, 0x00, 0x91, 0x03, 0xFE, 0xFF, 0x42, 0x00, 0x01, 0x03});
    if (g == 0xDB) font.insert(font.end(), {0x88, 0x25});
    font.insert(font.end(), {0xFF, 0xFF});
  }
  return font;
}

}  // namespace vxk::platform::vga
