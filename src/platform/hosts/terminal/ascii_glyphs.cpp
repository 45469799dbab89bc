#include "platform/hosts/terminal/ascii_glyphs.h"

#include <array>
#include <string_view>

namespace vxk::platform::terminal {

namespace {

// Codes 0-31: the display glyphs (smileys, card suits, notes, arrows).
constexpr std::string_view kLow = " oo****o#o#o+dd*><|!PS_|^v><L-^v";
// Codes 128-175: accented letters, currency signs, inverted marks, quotes.
constexpr std::string_view kLatin = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>";
// Codes 224-254: Greek letters and mathematical signs, then the small square.
constexpr std::string_view kSymbols = "aBGnEoutOOOd8oen=+><||/~o..vn2#";

static_assert(kLow.size() == 32);
static_assert(kLatin.size() == 48);
static_assert(kSymbols.size() == 31);

char BoxGlyph(std::uint8_t code) {
  switch (code) {
    case 0xB0:
    case 0xB1:
      return ':';  // light and medium shade
    case 0xB2:
      return '#';  // dark shade
    case 0xB3:
    case 0xBA:
      return '|';  // single and double vertical line
    case 0xC4:
    case 0xCD:
      return '-';  // single and double horizontal line
    default:
      return '+';  // corners, tees and crossings
  }
}

}  // namespace

char AsciiGlyph(std::uint8_t code) {
  if (code < 0x20) return kLow[code];
  if (code == 0x7F) return '^';  // the house
  if (code < 0x7F) return static_cast<char>(code);
  if (code < 0xB0) return kLatin[code - 0x80];
  if (code < 0xDB) return BoxGlyph(code);
  if (code < 0xE0) return '#';  // full and half blocks
  if (code < 0xFF) return kSymbols[code - 0xE0];
  return ' ';
}

}  // namespace vxk::platform::terminal
