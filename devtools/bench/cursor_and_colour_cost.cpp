// The prices of the cost model's cursor moves and colour changes.

#include <algorithm>

#include "bench/lower_bound.h"

namespace vxk::bench {

namespace {

std::size_t Digits(int n) {
  std::size_t d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

// ESC [ n <final>, the count left out when it is 1 (its default).
std::size_t Counted(int n) {
  return 3 + (n == 1 ? 0 : Digits(n));
}

// Along a row: forward or back by a count (CUF, CUB), to a column (CHA),
// carriage return to column 1, backspaces.
std::size_t HorizontalBytes(int from, int to) {
  if (from == to) return 0;
  std::size_t best = to == 1 ? 1 : Counted(to);
  if (to > from) best = std::min(best, Counted(to - from));
  if (to < from) best = std::min({best, Counted(from - to), static_cast<std::size_t>(from - to)});
  return best;
}

// Along a column: down or up by a count (CUD, CUU), to a row (VPA), line
// feeds down, reverse index (ESC M) up one.
std::size_t VerticalBytes(int from, int to) {
  if (from == to) return 0;
  std::size_t best = Counted(to);
  if (to > from) best = std::min({best, Counted(to - from), static_cast<std::size_t>(to - from)});
  if (to < from) best = std::min(best, from - to == 1 ? std::size_t{2} : Counted(from - to));
  return best;
}

// CUP with either parameter left out when it is 1: ESC [ H, ESC [ r H,
// ESC [ ; c H, ESC [ r ; c H.
std::size_t AbsoluteBytes(int row, int column) {
  return 3 + (row != 1 ? Digits(row) : 0) + (column != 1 ? 1 + Digits(column) : 0);
}

}  // namespace

std::size_t CursorMoveBytes(int fromRow, int fromColumn, int toRow, int toColumn) {
  if (fromRow == toRow && fromColumn == toColumn) return 0;
  std::size_t best = AbsoluteBytes(toRow, toColumn);
  if (fromRow > 0 && fromColumn > 0) {
    best = std::min(best, VerticalBytes(fromRow, toRow) + HorizontalBytes(fromColumn, toColumn));
  } else if (fromRow > 0) {
    // Only the row is known (the cursor rests after the last column):
    // a carriage return finds column 1.
    best = std::min(best, 1 + VerticalBytes(fromRow, toRow) + HorizontalBytes(1, toColumn));
  }
  return best;
}

std::size_t ColourChangeBytes(int from, std::uint8_t to) {
  // Foreground 30-37 or 90-97 and background 40-47 are two digits each;
  // blinking is 5 on, 25 off. A reset (0) turns blinking off and leaves
  // both colours to set.
  const bool blink = (to & 0x80) != 0;
  const std::size_t reset = 2 + 1 + 3 + 3 + (blink ? 2 : 0) + 1;
  if (from < 0) return reset;
  if (from == to) return 0;
  std::size_t parameters = 0, count = 0;
  if ((from & 0x0F) != (to & 0x0F)) parameters += 2, ++count;
  if ((from & 0x70) != (to & 0x70)) parameters += 2, ++count;
  if ((from & 0x80) != (to & 0x80)) parameters += blink ? 1 : 2, ++count;
  return std::min(reset, 2 + parameters + (count - 1) + 1);
}

std::uint16_t LookOf(std::uint8_t character, std::uint8_t attribute) {
  if (character == 0 || character == ' ' || character == 0xFF) {
    return static_cast<std::uint16_t>((attribute & 0x70) << 8 | ' ');
  }
  return static_cast<std::uint16_t>(attribute << 8 | character);
}

}  // namespace vxk::bench
