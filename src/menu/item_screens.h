#pragma once
// The screens that the menu's first three items show.

#include <cstdint>

namespace vxk::menu {

/// Shows the screen of item 1-3 and waits, without a time limit, for a key
/// or a mouse click. The caller restores the menu afterwards.
void ShowItemScreen(std::int16_t item);

}  // namespace vxk::menu
