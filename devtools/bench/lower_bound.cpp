#include "bench/lower_bound.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/cp437.h"
#include "platform/page_cell.h"

namespace vxk::bench {

namespace {

using platform::kCells;
using platform::kColumns;
using Looks = std::array<std::uint16_t, kCells>;

constexpr std::uint16_t kUnknown = 0xFFFF;  // no look has this value
constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max() / 4;
// Rewriting more cells than this is never cheaper than the longest move.
constexpr int kLongestRewrite = 8;

bool IsBlank(std::uint16_t look) {
  return (look & 0xFF) == ' ';
}

std::size_t GlyphBytes(std::uint16_t look) {
  return platform::Cp437Utf8(static_cast<std::uint8_t>(look & 0xFF)).size();
}

std::size_t Counted(int n) {
  std::size_t bytes = 3;
  for (int rest = n; n != 1 && rest > 0; rest /= 10) ++bytes;
  return bytes;
}

// Whether colours `pen` draw `look`: a blank needs its background alone.
bool Draws(int pen, std::uint16_t look) {
  const int attribute = look >> 8;
  return IsBlank(look) ? pen >= 0 && (pen & 0x70) == attribute : pen == attribute;
}

// The colours that draw `look`, changed as little as possible from `pen`.
int NearestPen(int pen, std::uint16_t look) {
  if (Draws(pen, look)) return pen;
  if (!IsBlank(look) || pen < 0) return look >> 8;
  return (pen & 0x8F) | (look >> 8);
}

// One stretch of equal looks to bring onto the screen: cells [first, last]
// of a row, and whether equal looks run on to the row's end.
struct Stretch {
  int row, first, last;  // 1-based row, 0-based cells of the page
  std::uint16_t look;
  bool toRowEnd;
};

std::vector<Stretch> Stretches(const Looks& shown, const Looks& wanted) {
  std::vector<Stretch> all;
  for (int row = 1; row <= platform::kRows; ++row) {
    const int base = platform::CellIndex(row, 1);
    for (int c = 0; c < kColumns; ++c) {
      if (wanted[base + c] == shown[base + c]) continue;
      Stretch s{row, base + c, base + c, wanted[base + c], false};
      int end = c + 1;
      while (end < kColumns && wanted[base + end] == s.look) {
        if (wanted[base + end] != shown[base + end]) s.last = base + end;
        ++end;
      }
      s.toRowEnd = end == kColumns;
      all.push_back(s);
      c = s.last - base;
    }
  }
  return all;
}

struct State {
  int pen;
  int row, column;
  std::size_t cost;
};

// Reaching cell `target` of `row` with colours `pen` from `from`: a move and
// a colour change, or a rewrite of the cells between, which the screen shows
// as wanted already.
std::size_t Reach(const State& from, int row, int target, int pen, const Looks& wanted) {
  const int column = platform::ColumnOfCell(target);
  std::size_t best = CursorMoveBytes(from.row, from.column, row, column) +
                     ColourChangeBytes(from.pen, static_cast<std::uint8_t>(pen));
  if (from.row == row && from.column > 0 && from.column < column &&
      column - from.column <= kLongestRewrite) {
    std::size_t rewrite = 0;
    int inForce = from.pen;
    for (int cell = target - (column - from.column); cell < target; ++cell) {
      const int next = NearestPen(inForce, wanted[cell]);
      rewrite +=
          (next == inForce ? 0 : ColourChangeBytes(inForce, static_cast<std::uint8_t>(next))) +
          GlyphBytes(wanted[cell]);
      inForce = next;
    }
    if (inForce != pen) rewrite += ColourChangeBytes(inForce, static_cast<std::uint8_t>(pen));
    best = std::min(best, rewrite);
  }
  return best;
}

}  // namespace

std::size_t LowerBound::encode(const Looks& shown, const Looks& wanted, Place& cursor,
                               int& attribute) const {
  std::vector<State> states{{attribute, cursor.row, cursor.column, 0}};
  for (const Stretch& s : Stretches(shown, wanted)) {
    const int length = s.last - s.first + 1;
    const int firstColumn = platform::ColumnOfCell(s.first);
    const int afterColumn = std::min(platform::ColumnOfCell(s.last) + 1, kColumns);
    const std::size_t glyph = GlyphBytes(s.look);
    const std::size_t written = std::min(glyph * static_cast<std::size_t>(length),
                                         length > 1 ? glyph + Counted(length - 1) : kNever);  // REP
    const std::size_t erased =
        IsBlank(s.look)
            ? std::min(Counted(length), s.toRowEnd ? std::size_t{3} : kNever)  // ECH, EL
            : kNever;
    // Colours that draw the stretch: its own, or for a blank any foreground
    // and blinking with its background.
    std::vector<int> pens;
    if (IsBlank(s.look)) {
      for (int extra = 0; extra < 32; ++extra) {
        pens.push_back((s.look >> 8) | (extra & 0x0F) | (extra & 0x10) << 3);
      }
    } else {
      pens.push_back(s.look >> 8);
    }
    std::vector<State> next;
    for (const int pen : pens) {
      std::size_t best = kNever;
      for (const State& from : states) {
        best = std::min(best, from.cost + Reach(from, s.row, s.first, pen, wanted));
      }
      next.push_back({pen, s.row, afterColumn, best + written});
      if (erased != kNever) next.push_back({pen, s.row, firstColumn, best + erased});
    }
    states = std::move(next);
  }
  const State& best = *std::min_element(
      states.begin(), states.end(), [](const State& a, const State& b) { return a.cost < b.cost; });
  cursor = {best.row, best.column};
  attribute = best.pen;
  return best.cost;
}

std::size_t LowerBound::frame(const platform::TextPage& page) {
  Looks wanted;
  for (int cell = 0; cell < kCells; ++cell) {
    const platform::Cell c = platform::CellAt(page, cell);
    wanted[cell] = LookOf(c.character, c.attribute);
  }
  if (known_) {
    const std::size_t bytes = encode(shown_, wanted, cursor_, attribute_);
    shown_ = wanted;
    return bytes;
  }
  // An unknown screen: every cell written, or a clear in one background
  // (ESC [ 2 J after the colours are set) and the rest written.
  Looks unknown;
  unknown.fill(kUnknown);
  Place bestCursor;
  int bestAttribute = -1;
  std::size_t best = encode(unknown, wanted, bestCursor, bestAttribute);
  for (int background = 0; background < 8; ++background) {
    Looks cleared;
    cleared.fill(static_cast<std::uint16_t>(background << 12 | ' '));
    Place cursor;
    int attribute = background << 4 | 7;
    const std::size_t bytes = ColourChangeBytes(-1, static_cast<std::uint8_t>(attribute)) + 4 +
                              encode(cleared, wanted, cursor, attribute);
    if (bytes < best) {
      best = bytes;
      bestCursor = cursor;
      bestAttribute = attribute;
    }
  }
  cursor_ = bestCursor;
  attribute_ = bestAttribute;
  shown_ = wanted;
  known_ = true;
  return best;
}

}  // namespace vxk::bench
