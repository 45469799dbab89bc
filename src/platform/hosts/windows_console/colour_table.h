#pragma once
// The console's sixteen-colour table set to the VGA's text palette, so that
// each attribute shows the colour it had on the PC, whatever colours the
// user's console was set to.

#include <array>
#include <cstdint>

namespace vxk::platform::console {

/// The VGA's palette as the console's ColorTable wants it: COLORREF values
/// (0x00BBGGRR), in the PC's colour order (which is the console's too).
std::array<std::uint32_t, 16> VgaColourTable();

}  // namespace vxk::platform::console
