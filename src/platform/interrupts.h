#pragma once
// The register-block software-interrupt call into the machine's firmware,
// operating system and mouse driver.

#include <cstdint>

#include "platform/registers.h"

namespace vxk::platform {

/// Raises software interrupt `number` on the installed machine with the
/// registers of `in` and stores the registers that come back into `out`.
/// A number outside 0-255 becomes -1 and nothing else happens. `in` is never
/// changed; the flags are loaded as in.flags AND 0FD5h.
void CallInterrupt(std::int16_t& number, const RegBlock& in, RegBlock& out);

/// As CallInterrupt, with ds and es; an in.ds or in.es of FFFFh keeps that
/// segment register as it was.
void CallInterruptX(std::int16_t& number, const RegBlockX& in, RegBlockX& out);

}  // namespace vxk::platform
