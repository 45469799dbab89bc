#pragma once
// Windows: filled, framed, titled and shadowed, drawn line by line straight
// into the page. There is no window stack and no redraw: to take a window
// away again, save the screen (PutScrn) before drawing it and recall it
// (GetScrn) afterwards.

#include <cstdint>
#include <string_view>

namespace vxk::window {

/// Draws a window whose frame takes `height` rows and `width` columns from
/// (row, column), the top-left corner.
///  - Body in attribute (background AND 7) * 16 + foreground.
///  - frame: 1 single line, 2 double line, 3 double top and bottom with
///    single sides, 4 single top and bottom with double sides, 5 solid
///    blocks; any other value draws no frame.
///  - shadow: a shade (character 177) below and beside the window; 1 to the
///    left in black, 2 to the right in black, 3 and 4 the same sides tinted
///    with the background found beside the window's top row; 0 or less, none.
///    A shadow that would not fit (it needs the window's bottom on row 24 or
///    above, and two free columns on its side plus one more on the right) is
///    refused: `shadow` is set to 0, even when the window itself is not drawn.
///  - title: empty for none; set into the frame with a blank on each side at
///    `titlePosition` 0 (top row) or 1 (bottom row), between the frame's
///    brackets at 2 (top) or 3 (bottom).
/// A window that does not lie wholly on the screen is not drawn at all.
void DoWindow(std::int16_t row, std::int16_t column, std::int16_t height, std::int16_t width,
              std::int16_t foreground, std::int16_t background, std::int16_t frame,
              std::int16_t& shadow, std::string_view title, std::int16_t titlePosition);

/// For callers that pass a constant shadow style and do not need to learn
/// whether it was drawn.
inline void DoWindow(std::int16_t row, std::int16_t column, std::int16_t height, std::int16_t width,
                     std::int16_t foreground, std::int16_t background, std::int16_t frame,
                     std::int16_t&& shadow, std::string_view title, std::int16_t titlePosition) {
  DoWindow(row, column, height, width, foreground, background, frame, shadow, title, titlePosition);
}

}  // namespace vxk::window
