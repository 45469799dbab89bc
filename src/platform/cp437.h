#pragma once
// Code page 437, the display's character set, in Unicode: what a terminal
// shows for each character byte, and which byte a typed character stands for.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vxk::platform {

/// The glyph the PC display shows for `code`. Codes 1-31 and 127 are their
/// display glyphs (smileys, card suits, arrows, the house), not controls;
/// codes 0 and 255 show as a blank.
char32_t Cp437ToUnicode(std::uint8_t code);

/// The character byte that shows `glyph`, or nullopt when code page 437 has no
/// such glyph. A plain space gives 32 (not one of the other blanks).
std::optional<std::uint8_t> UnicodeToCp437(char32_t glyph);

/// The UTF-8 encoding of code `code`'s glyph (1 to 3 bytes). The view refers
/// to a static table and stays valid for the life of the program.
std::string_view Cp437Utf8(std::uint8_t code);

/// Appends the UTF-8 encoding of `glyph`; invalid code points (surrogates,
/// beyond U+10FFFF) append U+FFFD.
void AppendUtf8(std::string& out, char32_t glyph);

/// A byte string of code page 437 as UTF-8 text, e.g. to print a page row.
std::string Cp437ToUtf8(std::string_view bytes);

}  // namespace vxk::platform
