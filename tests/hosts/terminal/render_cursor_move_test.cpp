// The renderer's cursor moves: each takes the cursor where it should go on
// an independent terminal emulator, in the fewest bytes of the ways there.

#include <gtest/gtest.h>

#include <string>

#include "platform/hosts/terminal/cursor_move.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::VtermScreen;

TEST(CursorMove, TakesTheShortestWayThere) {
  struct Case {
    CursorPlace from, to;
    std::string_view bytes;
  };
  // Column 0 of a known row: the cursor is in the last column, where it may
  // be waiting to wrap.
  // clang-format off
  const Case cases[] = {
      {{0, 0}, {1, 1}, "\x1b[H"},
      {{0, 0}, {1, 5}, "\x1b[;5H"},
      {{0, 0}, {7, 1}, "\x1b[7H"},
      {{0, 0}, {12, 40}, "\x1b[12;40H"},
      {{3, 10}, {3, 11}, "\x1b[C"},
      {{3, 10}, {3, 14}, "\x1b[4C"},
      {{3, 10}, {3, 8}, "\b\b"},
      {{3, 70}, {3, 5}, "\x1b[5G"},
      {{3, 10}, {4, 10}, "\n"},
      {{3, 10}, {5, 1}, "\n\n\r"},
      {{3, 10}, {6, 1}, "\x1b[6H"},  // as short as three line feeds and a return
      {{3, 0}, {4, 1}, "\n\r"},
      {{3, 0}, {4, 30}, "\n\x1b[30G"},
      {{3, 0}, {3, 2}, "\r\x1b[C"},
      {{20, 5}, {3, 5}, "\x1b[17A"},
      {{2, 9}, {22, 9}, "\x1b[20B"},
      {{20, 60}, {2, 3}, "\x1b[2;3H"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.from.row) + "," + std::to_string(c.from.column) +
                              " to " + std::to_string(c.to.row) + "," + std::to_string(c.to.column);
    VtermScreen terminal(25, 80);
    if (c.from.row > 0 && c.from.column == 0) {
      terminal.write("\x1b[" + std::to_string(c.from.row) + ";80Hx");  // waits to wrap
    } else if (c.from.row > 0) {
      terminal.write("\x1b[" + std::to_string(c.from.row) + ";" + std::to_string(c.from.column) +
                     "H");
    } else {
      terminal.write("\x1b[17;33H");  // somewhere the renderer does not know
    }
    const CursorMove move = MoveCursor(c.from, c.to);
    EXPECT_EQ(move.view(), c.bytes) << where;
    terminal.write(move.view());
    EXPECT_EQ(terminal.cursor(), std::make_pair(c.to.row - 1, c.to.column - 1)) << where;
  }
}

}  // namespace
}  // namespace vxk::platform::terminal
