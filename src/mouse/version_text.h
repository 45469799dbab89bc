#pragma once
// The driver version as the mouse routines print it.

#include <cstdint>
#include <string>

namespace vxk::mouse {

/// From the bx of function 0024h: the major version bh in decimal, ".", then
/// the two nibbles of bl each in decimal (0626h -> "6.26"). A nibble above 9
/// gives two digits (0A1Fh -> "10.115").
std::string VersionText(std::uint16_t bx);

}  // namespace vxk::mouse
