#pragma once
// The page's glyphs for a terminal that cannot show UTF-8: each code page 437
// character as the printable ASCII character closest to it in shape.

#include <cstdint>

namespace vxk::platform::terminal {

/// A printable ASCII character (32-126) that looks most like `code`'s glyph:
/// frame lines as + - |, blocks and shades as # and :, arrows as < > ^ v,
/// accented letters as their plain letter. Blanks (0, 32, 255) are a space.
char AsciiGlyph(std::uint8_t code);

}  // namespace vxk::platform::terminal
