#include "window/shadow.h"

#include "platform/pc_types.h"
#include "screen/console.h"

namespace vxk::window {

std::optional<ShadowPlacement> PlaceShadow(int style, int row, int column, int height, int width) {
  ShadowPlacement placement;
  if (style == 1 || style == 3) {
    placement = {column - 2, column - 2};
  } else if (style == 2 || style == 4) {
    placement = {column + width, column + 2};
  }
  // A right shadow could still squeeze into columns 79-80 with the window's
  // edge on 78, but the rule keeps one more column free, as callers expect.
  if (row + height > platform::kRows || placement.sideColumn < 1 ||
      placement.sideColumn + 2 > platform::kColumns) {
    return std::nullopt;
  }
  return placement;
}

std::int16_t ShadowAttribute(int style, int row, int column, int width) {
  int sample = 0;
  if (style == 3) sample = screen::CellAttribute(row, column - 1);
  if (style == 4) sample = screen::CellAttribute(row, column + width + 1);
  // Keep only the background colour: black shade, never blinking.
  return static_cast<std::int16_t>(((sample / 16) & 7) * 16);
}

}  // namespace vxk::window
