#include "window/frame_styles.h"

#include <array>

namespace vxk::window {

namespace {

// The double-line style deliberately shares the brackets of style 3 (a
// single-to-double T piece), not double-line T pieces: the titles of the
// two styles look the same.
constexpr std::array<FrameStyle, 5> kStyles{{
    {218, 191, 192, 217, 196, 179, 196, 179, "\xB4 ", " \xC3"},  // single
    {201, 187, 200, 188, 205, 186, 205, 186, "\xB5 ", " \xC6"},  // double
    {213, 184, 212, 190, 205, 179, 205, 179, "\xB5 ", " \xC6"},  // double top/bottom
    {214, 183, 211, 189, 196, 186, 196, 186, "\xB4 ", " \xC3"},  // double sides
    {219, 219, 219, 219, 223, 219, 220, 219, "\xDD ", " \xDE"},  // solid block
}};

}  // namespace

const FrameStyle* FindFrameStyle(int frame) {
  if (frame < 1 || frame > static_cast<int>(kStyles.size())) return nullptr;
  return &kStyles[static_cast<std::size_t>(frame - 1)];
}

}  // namespace vxk::window
