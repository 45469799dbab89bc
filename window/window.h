#pragma once
// VXWIND: filled, framed, titled and shadowed windows.

#include <cstdint>
#include <string_view>

namespace vxk::window {

/// Draws a window of `height` rows and `width` columns at (row, column):
/// body in attribute (background AND 7) * 16 + foreground, frame style 1-5
/// (other values: no frame), shadow style 1-4 (0 or less: none), title at
/// `titlePosition` 0-3. Sets `shadow` to 0 when the shadow does not fit.
/// A window that does not lie wholly on the screen is not drawn.
void DoWindow(std::int16_t row, std::int16_t column, std::int16_t height, std::int16_t width,
              std::int16_t foreground, std::int16_t background, std::int16_t frame,
              std::int16_t& shadow, std::string_view title, std::int16_t titlePosition);

/// For callers that pass a constant shadow style.
inline void DoWindow(std::int16_t row, std::int16_t column, std::int16_t height, std::int16_t width,
                     std::int16_t foreground, std::int16_t background, std::int16_t frame,
                     std::int16_t&& shadow, std::string_view title, std::int16_t titlePosition) {
  DoWindow(row, column, height, width, foreground, background, frame, shadow, title, titlePosition);
}

}  // namespace vxk::window
