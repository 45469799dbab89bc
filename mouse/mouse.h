#pragma once
// VXMOUSE: the mouse routines. Coordinates are given vertical first; with
// the text flag set they are 1-based text rows and columns, otherwise the
// driver's pixels (one cell is 8 by 8). Yes and no are 1 and 0.

#include <cstdint>
#include <string>

namespace vxk::mouse {

/// present = 1 when a mouse driver is installed (and tells it to enable
/// itself), else 0.
void MouseStatus(std::int16_t& present);
/// The driver's version as text, e.g. "6.26".
void MouseVersion(std::string& version);
/// Modes 0, 1: reset (mode becomes the button count); 2, 4: save the driver's
/// settings into buffer 1, 2; 3, 5: restore them; other modes: nothing.
void MouseReset(std::int16_t& mode);
/// 1 shows the cursor, 0 hides it; never two shows or two hides in a row.
void MouseVisible(std::int16_t state);
/// The cursor shows `character` in foreground on background.
void MouseCursor(std::int16_t foreground, std::int16_t background, std::int16_t character);
void MousePosition(std::int16_t& row, std::int16_t& column, std::int16_t text);
void MouseLocate(std::int16_t row, std::int16_t column, std::int16_t text);
void MouseLimits(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                 std::int16_t text);
void MouseExclude(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                  std::int16_t text);
/// Reports a completed click (press, then release of every button) once.
void MouseClick(std::int16_t& left, std::int16_t& middle, std::int16_t& right);
/// The buttons held down now.
void MouseButtons(std::int16_t& left, std::int16_t& middle, std::int16_t& right);

}  // namespace vxk::mouse
