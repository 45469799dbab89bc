#pragma once
// VEXKIT: the centring column and the wait routine.

#include <cstdint>
#include <string_view>

namespace vxk::tools {

/// The column at which `text` starts to stand centred on 80 columns:
/// 40 - length / 2, halves to the even neighbour. The real always holds a
/// whole number; pass it on as a column with RoundToInt16 (vxk/rounding.h):
///   PrtScrn(text, 12, RoundToInt16(Ctr(text)), 0x1F);
float Ctr(std::string_view text);

/// Mode not 0: waits `seconds`, looking at neither keys nor mouse.
/// Mode 0: discards the keys waiting, then waits until a key (consumed), a
/// completed mouse click (when a driver is present) or `seconds` have
/// passed; 0 seconds waits without limit, so Delay(0, 0) is "press any key".
void Delay(float seconds, std::int16_t mode);

}  // namespace vxk::tools
