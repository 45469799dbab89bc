#pragma once
// The fewest bytes an encoder could send for a frame, within a stated cost
// model (docs/performance.md states it in full): the cells whose look
// changed, visited in reading order, each stretch of equal looks written
// glyph by glyph, written once and repeated (REP) or, for blanks, erased
// (ECH, EL); between stretches the cheapest cursor move or a rewrite of the
// cells in between, and the shortest colour change. It tells how far a
// renderer is from what the terminal's control sequences allow.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/pc_types.h"

namespace vxk::bench {

/// Bytes of the shortest known way to move the cursor from (fromRow,
/// fromColumn) to (toRow, toColumn) on an 80x25 screen, 1-based (0 for an
/// unknown position), with automatic wrap and output processing off.
std::size_t CursorMoveBytes(int fromRow, int fromColumn, int toRow, int toColumn);

/// Bytes of the shortest SGR sequence that changes the colours in force from
/// PC attribute `from` to `to` (16-colour sequences, bit 7 blinking); `from`
/// < 0 when the colours in force are unknown.
std::size_t ColourChangeBytes(int from, std::uint8_t to);

/// What the viewer sees of a page cell (attribute << 8 | character): every
/// blank (characters 0, 32, 255) is a space showing its background alone.
std::uint16_t LookOf(std::uint8_t character, std::uint8_t attribute);

class LowerBound {
 public:
  /// The bound for showing `page` next; the terminal then shows it. The
  /// first frame starts from a screen of unknown contents, with the choice
  /// of clearing it first in any background.
  std::size_t frame(const platform::TextPage& page);

 private:
  struct Place {
    int row = 0, column = 0;  // 1-based; 0 while unknown
  };
  std::size_t encode(const std::array<std::uint16_t, platform::kCells>& shown,
                     const std::array<std::uint16_t, platform::kCells>& wanted, Place& cursor,
                     int& attribute) const;

  std::array<std::uint16_t, platform::kCells> shown_{};
  bool known_ = false;
  Place cursor_;
  int attribute_ = -1;  // the colours in force, -1 unknown
};

}  // namespace vxk::bench
