#include "platform/hosts/terminal/cursor_move.h"

#include <charconv>

namespace vxk::platform::terminal {

namespace {

class MoveWriter {
 public:
  explicit MoveWriter(CursorMove& move) : move_(move) {}
  void put(char c) { move_.bytes[move_.size++] = c; }
  void repeat(char c, int n) {
    for (int i = 0; i < n; ++i) put(c);
  }
  // ESC [ n final, leaving out a count of 1 (the default).
  void control(int n, char final) {
    put('\x1b');
    put('[');
    if (n != 1) number(n);
    put(final);
  }
  void number(int n) {
    const auto r = std::to_chars(move_.bytes + move_.size, move_.bytes + sizeof move_.bytes, n);
    move_.size = static_cast<int>(r.ptr - move_.bytes);
  }

 private:
  CursorMove& move_;
};

int Digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : 5;
}

// Bytes of ESC [ n final, a count of 1 left out.
int ControlSize(int n) {
  return 3 + (n == 1 ? 0 : Digits(n));
}

CursorMove Absolute(CursorPlace to) {
  CursorMove move;
  MoveWriter w(move);
  w.put('\x1b');
  w.put('[');
  if (to.row != 1) w.number(to.row);
  if (to.column != 1) {
    w.put(';');
    w.number(to.column);
  }
  w.put('H');
  return move;
}

void Vertical(MoveWriter& w, int from, int to) {
  const int down = to - from;
  if (down > 0 && down <= ControlSize(down)) {
    w.repeat('\n', down);
  } else if (down > 0) {
    w.control(down, 'B');
  } else if (down < 0) {
    w.control(-down, 'A');
  }
}

void Horizontal(MoveWriter& w, int from, int to) {
  if (from == to) return;
  const int absolute = ControlSize(to);  // ESC [ column G
  const int fromLeft = to == 1 ? 1 : 1 + ControlSize(to - 1);
  int relative = 1 << 20;
  if (from > 0) {
    const int n = to > from ? to - from : from - to;
    relative = to > from ? ControlSize(n) : n <= ControlSize(n) ? n : ControlSize(n);
  }
  if (relative <= fromLeft && relative <= absolute) {
    if (to > from) {
      w.control(to - from, 'C');
    } else if (from - to <= ControlSize(from - to)) {
      w.repeat('\b', from - to);
    } else {
      w.control(from - to, 'D');
    }
  } else if (fromLeft <= absolute) {
    w.put('\r');
    if (to > 1) w.control(to - 1, 'C');
  } else {
    w.control(to, 'G');
  }
}

}  // namespace

CursorMove MoveCursor(CursorPlace from, CursorPlace to) {
  CursorMove best = Absolute(to);
  if (from.row > 0) {
    CursorMove relative;
    MoveWriter w(relative);
    Vertical(w, from.row, to.row);
    Horizontal(w, from.column, to.column);
    if (relative.size < best.size) best = relative;
  }
  return best;
}

int MoveCost(CursorPlace from, CursorPlace to) {
  return MoveCursor(from, to).size;
}

void AppendMove(std::string& out, CursorPlace from, CursorPlace to) {
  out.append(MoveCursor(from, to).view());
}

}  // namespace vxk::platform::terminal
