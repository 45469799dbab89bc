#pragma once
// One run of the mouse driver's register interface on a fuzzer's bytes:
// interrupt 33h calls with any registers (raised on the machine directly, or
// through CallInterrupt and CallInterruptX with any interrupt number and
// segments), conventional memory allocated and freed, settings saved to and
// restored from any segment:offset (inside a block, across its end, in a
// gap, or as bytes the fuzzer wrote), the show/hide counter driven to its
// limits, and the pointer and buttons moved as a host would. Checked after
// every step: the pointer stays on the screen and within the limits that
// reach it, the counter stays in its range, the documented results come
// back, functions not offered leave the registers alone, and no byte of
// memory changes but the 32 a save was asked to write, inside one block.
// Shared by the fuzz target and the test that replays the corpus and every
// input that once broke it.
//
// The bytes: the first says whether a driver is installed (bit 0 clear);
// then, until they run out, a step (a byte, modulo 10) and its arguments:
// 0 a driver function raised on the machine, 1 CallInterrupt, 2
// CallInterruptX, 3 allocate, 4 free, 5 save, 6 restore, 7 bytes written into
// a block, 8 hides or shows by the thousand, 9 the pointer or the buttons.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vxk::fuzz {

/// Empty when every promise held, else what broke and at which step.
std::optional<std::string> CheckMouseDriverInput(const std::uint8_t* data, std::size_t size);

}  // namespace vxk::fuzz
