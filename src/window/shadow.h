#pragma once
// Where a window's shade shadow goes and in which colour.

#include <cstdint>
#include <optional>

namespace vxk::window {

/// The two-column side strip runs down `sideColumn` from the row under the
/// window's top; the bottom strip starts at `bottomColumn` on the row under
/// the window.
struct ShadowPlacement {
  int sideColumn = 0;
  int bottomColumn = 0;
};

/// Styles 1 and 3 fall to the left, 2 and 4 to the right. nullopt when the
/// shadow does not fit: the window's bottom edge is on row 25, or the side
/// strip (with one more free column on the right) would leave the screen,
/// or the style is not one of the four.
std::optional<ShadowPlacement> PlaceShadow(int style, int row, int column, int height, int width);

/// Black for styles 1 and 2; for the tinted styles 3 and 4 black on the
/// background colour shown in the window's top row just beside it, on the
/// shadow's side. Pre: the window and the placed shadow lie on the screen.
std::int16_t ShadowAttribute(int style, int row, int column, int width);

}  // namespace vxk::window
