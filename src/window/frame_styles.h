#pragma once
// The five frame styles of a window: eight code page 437 characters each and
// the brackets that set a title into the frame.

#include <cstdint>
#include <string_view>

namespace vxk::window {

struct FrameStyle {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight;
  std::uint8_t topLine, leftSide, bottomLine, rightSide;
  /// The bracket glyph and a space, and a space and the bracket glyph.
  std::string_view leftBracket, rightBracket;
};

/// The style for `frame` 1-5, or nullptr for any other value (no frame).
const FrameStyle* FindFrameStyle(int frame);

}  // namespace vxk::window
