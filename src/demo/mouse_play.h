#pragma once
// The mouse playground of the mouse services scene: the two mouse states'
// windows, the black hole in the first, and the play in them.

#include <string_view>

#include "demo/window_box.h"

namespace vxk::demo {

inline constexpr WindowBox kStateOneWindow{5, 5, 10, 35};
inline constexpr WindowBox kStateTwoWindow{5, 42, 10, 35};
/// Inside state #1's window: where the cursor does not show in that state.
inline constexpr WindowBox kBlackHole{7, 14, 3, 18};

/// Labels the black hole, on its middle row.
void ShowBlackHoleLabel();

/// Lets the viewer play with the two mouse states until a left click in
/// state #1; hides the mouse cursor at the end. Expects the mouse services
/// screen drawn.
void MousePlay();

}  // namespace vxk::demo
