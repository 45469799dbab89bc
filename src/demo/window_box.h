#pragma once
// Where a window of the demonstration stands, for the texts, the mouse's
// limits and the exclusion area that are placed by it.

#include <cstdint>
#include <string_view>

namespace vxk::demo {

/// A window's top-left corner and its size, as DoWindow takes them.
struct WindowBox {
  std::int16_t row = 1, column = 1, height = 1, width = 1;

  constexpr std::int16_t bottom() const { return static_cast<std::int16_t>(row + height - 1); }
  constexpr std::int16_t right() const { return static_cast<std::int16_t>(column + width - 1); }
  /// The column at which `text` stands centred across the window, a half to
  /// the left.
  constexpr std::int16_t centredColumn(std::string_view text) const {
    return static_cast<std::int16_t>(column + (width - static_cast<int>(text.size())) / 2);
  }
};

/// DoWindow at `box`.
void DrawWindow(const WindowBox& box, std::int16_t foreground, std::int16_t background,
                std::int16_t frame, std::int16_t shadow, std::string_view title,
                std::int16_t titlePosition);

}  // namespace vxk::demo
