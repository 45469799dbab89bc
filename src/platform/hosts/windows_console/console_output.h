#pragma once
// Writes a frame's cells into a console screen buffer: the Win32 side of
// ConsoleScreen. Windows only.

#include "platform/hosts/windows_console/console_screen.h"

namespace vxk::platform::console {

/// Clears `buffer` when the update asks, then writes its cells with
/// WriteConsoleOutputW at its rectangle, counted from the buffer's window.
/// `buffer` is a console screen buffer's HANDLE.
void WriteUpdate(void* buffer, const ConsoleUpdate& update);

}  // namespace vxk::platform::console
