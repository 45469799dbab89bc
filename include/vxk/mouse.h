#pragma once
// VXMOUSE: the mouse routines, over the machine's int 33h-style driver.
// Coordinates are given vertical first; with the `text` flag set (non-zero)
// they are 1-based text rows and columns, otherwise the driver's pixels (one
// cell is 8 by 8 pixels, so cell (row, column) starts at y = (row - 1) * 8,
// x = (column - 1) * 8). Yes and no are 1 and 0.
//
// Call MouseStatus first: every routine but MouseStatus assumes a driver.
// A usual start is MouseStatus(present), then, when present is 1,
// MouseReset(mode = 0) and MouseVisible(1). Out-of-range arguments make a
// routine do nothing, without an error.

#include <cstdint>
#include <string>

namespace vxk::mouse {

/// present = 1 when a mouse driver is installed (and tells it to enable
/// itself), else 0. Safe without a driver; asks afresh on every call.
void MouseStatus(std::int16_t& present);
/// The driver's version as text, e.g. "6.26".
void MouseVersion(std::string& version);
/// Modes 0 and 1: reset the driver (hard, soft); `mode` becomes the number of
/// buttons and the cursor is hidden. 2 and 4: save the driver's settings
/// (position, limits, cursor shape, ...) into buffer 1 or 2; 3 and 5: restore
/// them from it. Other modes: nothing.
void MouseReset(std::int16_t& mode);
/// 1 shows the cursor, 0 hides it; repeating the current state, or any other
/// value, does nothing, so one MouseVisible(1) always shows the cursor again.
void MouseVisible(std::int16_t state);
/// The cursor shows `character` in foreground 0-15 on background 0-7,
/// whatever the cell under it holds. Above those bounds: nothing.
void MouseCursor(std::int16_t foreground, std::int16_t background, std::int16_t character);
/// Where the cursor is now.
void MousePosition(std::int16_t& row, std::int16_t& column, std::int16_t text);
/// Moves the cursor. With `text`, a row or column below 1 does nothing.
void MouseLocate(std::int16_t row, std::int16_t column, std::int16_t text);
/// Confines the cursor to the rectangle, edges included. With `text`, a
/// value below 1 does nothing.
void MouseLimits(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                 std::int16_t text);
/// Hides the cursor while it is inside the rectangle, until the next
/// MouseVisible(1), which shows it again and ends the area. With `text`, a
/// value below 1 does nothing.
void MouseExclude(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                  std::int16_t text);
/// Reports a completed click (a press of one or more buttons, then the
/// release of them all) once: each output is 1 for a button of the click,
/// all are 0 while a button is still down or when there was no click. Call
/// it in the loop that polls the keyboard; Delay(…, 0) takes clicks too.
void MouseClick(std::int16_t& left, std::int16_t& middle, std::int16_t& right);
/// The buttons held down now; does not touch the click that MouseClick
/// reports.
void MouseButtons(std::int16_t& left, std::int16_t& middle, std::int16_t& right);

}  // namespace vxk::mouse
