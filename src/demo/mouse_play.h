#pragma once
// The mouse playground of the mouse services scene.

#include <string_view>

namespace vxk::demo {

inline constexpr std::string_view kBlackHoleLabel = "Black Hole";

/// Lets the viewer play with the two mouse states until a left click in
/// state #1; hides the mouse cursor at the end. Expects the mouse services
/// screen drawn.
void MousePlay();

}  // namespace vxk::demo
