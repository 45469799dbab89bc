#pragma once
// Writes a frame's cells into a console screen buffer: the Win32 side of
// ConsoleScreen. Windows only.

#include "platform/hosts/windows_console/console_screen.h"

namespace vxk::platform::console {

/// Clears `buffer` when the update asks, then writes its cells with
/// WriteConsoleOutputW at its rectangle, counted from the window's top left
/// cell (`windowLeft`, `windowTop` in the buffer). `buffer` is a console
/// screen buffer's HANDLE. A frame is one call to the console, two more
/// after a resize.
void WriteUpdate(void* buffer, const ConsoleUpdate& update, int windowLeft, int windowTop);

}  // namespace vxk::platform::console
