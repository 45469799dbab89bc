#pragma once
// Small screens as text: a region of the page read back with the box, block
// and shade characters shown as their Unicode glyphs, so a test can hold the
// screen it expects inline and a failure prints something a person can read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/headless_pc.h"

namespace vxk::testing {

/// The glyph of a code page 437 byte: ASCII as itself, B0h-DFh as box and
/// block drawing; any other byte as "?".
inline std::string Cp437Glyph(std::uint8_t code) {
  static constexpr std::array<std::string_view, 48> kBoxAndBlock{
      "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
      "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
      "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀"};
  if (code >= 0x20 && code < 0x7F) return std::string(1, static_cast<char>(code));
  if (code >= 0xB0 && code <= 0xDF) return std::string(kBoxAndBlock[code - 0xB0]);
  return "?";
}

/// The characters of rows top..top+height-1, columns left..left+width-1,
/// each row followed by a line break.
inline std::string Picture(const HeadlessPc& pc, int top, int left, int height, int width) {
  std::string picture;
  for (int row = top; row < top + height; ++row) {
    for (int column = left; column < left + width; ++column) {
      picture += Cp437Glyph(pc.charAt(row, column));
    }
    picture += '\n';
  }
  return picture;
}

/// An inline picture written as a raw string that starts on its own line:
/// drops that first line break.
inline std::string Lines(std::string_view text) {
  if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  return std::string(text);
}

}  // namespace vxk::testing
