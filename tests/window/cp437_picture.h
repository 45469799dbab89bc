#pragma once
// Small screens as text: a region of the page read back as the glyphs the
// display shows, so a test can hold the screen it expects inline and a
// failure prints something a person can read.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "support/headless_pc.h"

namespace vxk::testing {

/// The characters of rows top..top+height-1, columns left..left+width-1,
/// each row followed by a line break.
inline std::string Picture(const HeadlessPc& pc, int top, int left, int height, int width) {
  std::string picture;
  for (int row = top; row < top + height; ++row) {
    for (int column = left; column < left + width; ++column) {
      picture += platform::Cp437Utf8(pc.charAt(row, column));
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
