#pragma once
// VEXKIT: the centring column and the wait routine.

#include <cstdint>
#include <string_view>

namespace vxk::tools {

/// The column at which `text` starts to stand centred on 80 columns:
/// 40 - length / 2, halves to the even neighbour.
float Ctr(std::string_view text);

/// Mode not 0: waits `seconds`. Mode 0: discards the keys waiting, then waits
/// until a key (consumed), a completed mouse click (when a driver is present)
/// or `seconds` have passed; 0 seconds waits without limit.
void Delay(float seconds, std::int16_t mode);

}  // namespace vxk::tools
