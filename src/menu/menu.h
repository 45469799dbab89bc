#pragma once
// SHOWMENU: a menu driven by the arrow keys, Enter and the mouse.

namespace vxk::menu {

/// Runs the menu demonstration until its last item is chosen; leaves the
/// menu on the screen.
void ShowMenu();

}  // namespace vxk::menu
