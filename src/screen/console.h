#pragma once
// The console's own state; its services are declared in the public header.

#include <cstdint>

#include "vxk/console.h"

namespace vxk::screen {

/// The console's state for the whole run.
struct ConsoleState {
  int foreground = 7, background = 0, border = 0;
  std::uint8_t attribute = 0x07;
  int cursorRow = 1, cursorColumn = 1;
};
/// The state of the console on the installed machine.
ConsoleState& Console();

}  // namespace vxk::screen
