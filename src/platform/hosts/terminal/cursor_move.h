#pragma once
// The fewest bytes that take the terminal's cursor from one cell to another:
// an absolute move, or line feeds, carriage return, backspaces and the
// relative moves, whichever is shortest.

#include <string>
#include <string_view>

namespace vxk::platform::terminal {

/// A cursor position on the terminal, 1-based. 0 is unknown: a column after a
/// glyph in the last column (the cursor may wait there to wrap), or both
/// before anything has been drawn.
struct CursorPlace {
  int row = 0, column = 0;
  friend bool operator==(const CursorPlace&, const CursorPlace&) = default;
};

struct CursorMove {
  char bytes[48];
  int size = 0;
  std::string_view view() const { return {bytes, static_cast<std::size_t>(size)}; }
};

/// The shortest way from `from` to `to` (whose row and column are known).
/// Relies on output processing being off (a line feed does not return the
/// carriage) and on never moving below the bottom row (no scrolling).
CursorMove MoveCursor(CursorPlace from, CursorPlace to);
/// The bytes MoveCursor(from, to) takes, and those bytes appended to `out`:
/// for a caller that moves between every few cells and keeps no buffer of
/// its own for a move.
int MoveCost(CursorPlace from, CursorPlace to);
void AppendMove(std::string& out, CursorPlace from, CursorPlace to);

}  // namespace vxk::platform::terminal
