#include "platform/hosts/terminal/renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"
#include "platform/hosts/terminal/ascii_glyphs.h"
#include "platform/hosts/terminal/size_notice.h"
#include "platform/hosts/terminal/synchronized_output.h"
#include "platform/page_cell.h"

namespace vxk::platform::terminal {

namespace {

constexpr std::string_view kClear = "\x1b[2J";
// Whatever ran before may have left a scrolling region, insert mode or
// new-line mode set; the cheap moves (line feeds) and plain writes rely on
// none of them, so a full redraw puts them back first. One mode per
// sequence: some terminals (libvterm) act on the first of several only.
constexpr std::string_view kPlainModes = "\x1b[r\x1b[4l\x1b[20l";
constexpr std::string_view kEraseLine = "\x1b[K";

// Room for a full frame of the worst kind (every cell moved to, recoloured in
// 24-bit colour and a three-byte glyph), so that no frame after the first allocates.
constexpr std::size_t kFrameCapacity = kCells * 64;

// Rewriting unchanged cells to step over them is only ever cheaper than a
// move (3 or 4 bytes) across a gap this short.
constexpr int kLongestRewrite = 4;

constexpr std::uint32_t kAllRows = (1u << kRows) - 1;

// The renderer counts rows and columns from 0, as the terminal's cursor
// moves do; a row's cells are RowStart(row) + column.
int RowStart(int row) {
  return CellIndex(row + 1, 1);
}

// Whether two rows of looks are the same, in one comparison.
bool SameLooks(const Look* a, const Look* b) {
  return std::memcmp(a, b, kColumns * sizeof(Look)) == 0;
}

// Straight into the frame, digit by digit: a counted control follows
// almost every run the renderer erases or repeats.
void AppendDecimal(std::string& out, int n) {
  if (n >= 10) AppendDecimal(out, n / 10);
  out += static_cast<char>('0' + n % 10);
}

// Whether row `a` of one page holds the same cells as row `b` of another.
bool SamePageRow(const TextPage& one, int a, const TextPage& other, int b) {
  constexpr std::size_t kRowBytes = kColumns * kCellBytes;
  return std::memcmp(one.data() + static_cast<std::size_t>(a) * kRowBytes,
                     other.data() + static_cast<std::size_t>(b) * kRowBytes, kRowBytes) == 0;
}

int ControlSize(int n) {
  return n == 1 ? 3 : n < 10 ? 4 : n < 100 ? 5 : 6;
}

}  // namespace

void Renderer::resize(TerminalSize size) {
  if (size.rows <= 0 || size.columns <= 0) size = TerminalSize{};
  size_ = size;
  originRow_ = tooSmall() ? 1 : (size.rows - kRows) / 2 + 1;
  originColumn_ = tooSmall() ? 1 : (size.columns - kColumns) / 2 + 1;
  fullRedraw_ = true;
}

std::string_view Renderer::frame(const TextPage& page, const MouseDriver::CursorOverlay& overlay) {
  out_.clear();
  // Made on the first frame rather than with the renderer, so that one
  // given a fresh state by assignment (as the fuzzer does for every run)
  // can keep the room it has (libstdc++'s strings do).
  if (out_.capacity() < kFrameCapacity) out_.reserve(kFrameCapacity);
  if (tooSmall()) {
    if (fullRedraw_) sizeNotice();
    fullRedraw_ = false;
    return out_;
  }
  // Most polls find the page as it was: a plain comparison settles them.
  if (!fullRedraw_ && page == lastPage_ && overlay.looksLike(lastOverlay_)) return out_;
  updateDesired(page, overlay);
  lastPage_ = page;
  lastOverlay_ = overlay;
  const bool full = fullRedraw_;
  fullRedraw_ = false;
  // The terminal shows the last frame's looks: only the rows whose looks
  // changed since can differ from it.
  const auto differs = [&](int row) { return full || (changedRows_ >> row & 1) != 0; };
  int changed = 0;
  for (int row = 0; row < kRows && !full && changed < 2; ++row) {
    if (!differs(row) || SameLooks(&desired_[RowStart(row)], &shown_[RowStart(row)])) continue;
    for (int cell = RowStart(row); cell < RowStart(row + 1) && changed < 2; ++cell) {
      if (desired_[cell] != shown_[cell]) ++changed;
    }
  }
  if (!full && changed == 0) return out_;
  // A frame that changes one cell shows either the old cell or the new one,
  // however the terminal reads it; only bigger frames are worth the 16 bytes.
  const bool synchronized = full || changed > 1;
  if (synchronized) out_ += kBeginFrame;
  if (full) clearScreen();
  for (int row = 0; row < kRows; ++row) {
    if (differs(row)) drawRow(row);
  }
  if (synchronized) out_ += kEndFrame;
  return out_;
}

// The looks of the cells this frame must show. Once they are known for the
// last frame's page in this style, only the rows whose bytes changed since,
// and the mouse cursor's old and new cells, can look different (a resize or
// a lost screen redraws every cell, but in the looks it had).
void Renderer::updateDesired(const TextPage& page, const MouseDriver::CursorOverlay& overlay) {
  const auto look = [&](int cell) {
    desired_[cell] = LookOf(overlay.shown(cell, CellAt(page, cell)).word(), style_.palette);
  };
  if (!looksKnown_) {
    for (int row = 0; row < kRows; ++row) {
      // Blank rows, and the rows down a window's sides, repeat the row above.
      const int start = RowStart(row);
      if (row > 0 && SamePageRow(page, row, page, row - 1)) {
        std::copy_n(&desired_[start - kColumns], kColumns, &desired_[start]);
      } else {
        lookUp(page, start, start + kColumns);
      }
    }
    if (overlay.visible && OnPage(overlay.cellIndex)) look(overlay.cellIndex);
    looksKnown_ = true;
    changedRows_ = kAllRows;
    return;
  }
  changedRows_ = 0;
  // Row by row: a resize or a lost screen keeps the page, and then no row
  // differs and only the cursor can move.
  for (int row = 0; row < kRows; ++row) {
    if (SamePageRow(page, row, lastPage_, row)) continue;
    lookUp(page, RowStart(row), RowStart(row + 1));
    changedRows_ |= 1u << row;
  }
  // The cursor's old cell shows the page again, its new one the cursor.
  const auto lookUnder = [&](const MouseDriver::CursorOverlay& cursor) {
    if (!cursor.visible || !OnPage(cursor.cellIndex)) return;
    look(cursor.cellIndex);
    changedRows_ |= 1u << (RowOfCell(cursor.cellIndex) - 1);
  };
  lookUnder(lastOverlay_);
  lookUnder(overlay);
}

// The looks of cells [from, to) of the page without the mouse cursor. A
// page is mostly runs of one cell (blanks, frame lines, a window's fill),
// so a cell like the one before takes its look.
void Renderer::lookUp(const TextPage& page, int from, int to) {
  Cell last = CellAt(page, from);
  Look look = LookOf(last.word(), style_.palette);
  for (int cell = from; cell < to; ++cell) {
    const Cell here = CellAt(page, cell);
    if (here != last) {
      last = here;
      look = LookOf(here.word(), style_.palette);
    }
    desired_[cell] = look;
  }
}

// What the terminal needs and what it has, in the longest form that fits;
// the page comes back, whole, once the terminal is large enough again.
void Renderer::sizeNotice() {
  const std::string text = SizeNoticeText(size_.columns, size_.rows);
  out_ += kBeginFrame;
  out_ += kPlainModes;
  pen_.reset();
  setPen(Pen{});
  out_ += kClear;
  const CursorPlace at{size_.rows / 2 + 1, (size_.columns - static_cast<int>(text.size())) / 2 + 1};
  out_.append(MoveCursor({}, at).view());
  out_ += text;
  out_ += kEndFrame;
  cursor_ = {};
}

// Clears in the page's most common ground when the page covers the whole
// terminal; on a larger one the margins stay in the terminal's own colours.
void Renderer::clearScreen() {
  const Palette palette = style_.palette;
  Look ground = palette == Palette::Mono ? LookOf(kBlankCell.word(), palette) : kClearedLook;
  if (size_ == TerminalSize{}) ground = commonGround(ground);
  out_ += kPlainModes;
  pen_.reset();
  setPen(PenOf(ground, palette));
  out_ += kClear;
  shown_.fill(ground);
  cursor_ = {};
}

// The blank look that erasing leaves and that most cells show, or
// `fallback` when no cell shows one; of two as common, the one that got
// there first in the page.
Look Renderer::commonGround(Look fallback) const {
  const Palette palette = style_.palette;
  std::array<int, 256> count{};
  int most = 0;
  Look ground = fallback;
  // Whether erasing leaves a look is found once per run of it.
  Look known = kClearedLook;
  bool knownErases = false;
  const auto tally = [&](Look look, int cells) {
    if (!IsBlank(look)) return;
    if (look != known) {
      known = look;
      knownErases = ErasesTo(PenOf(look, palette), look, palette);
    }
    if (!knownErases) return;
    const int n = count[(look >> 8) & 0xFF] += cells;
    if (n > most) {
      most = n;
      ground = look;
    }
  };
  for (int row = 0; row < kRows; ++row) {
    // A row of one look, as blank rows are, counts in one step: its look
    // overtakes the others, if it does, within the row either way.
    const Look* looks = &desired_[RowStart(row)];
    if (std::memcmp(looks, looks + 1, (kColumns - 1) * sizeof(Look)) == 0) {
      tally(looks[0], kColumns);
      continue;
    }
    for (int column = 0; column < kColumns; ++column) tally(looks[column], 1);
  }
  return ground;
}

void Renderer::drawRow(int row) {
  const int base = RowStart(row);
  if (SameLooks(&desired_[base], &shown_[base])) return;  // as most rows are
  int column = 0;
  while (true) {
    while (column < kColumns && desired_[base + column] == shown_[base + column]) ++column;
    if (column == kColumns) return;
    goTo(row, column);
    const int end = eraseRun(row, column);
    if (end > column) {
      column = end;
      continue;
    }
    const int repeats = repeatable(row, column);
    draw(base + column, desired_[base + column]);
    ++column;
    if (repeats > 0) {
      // Straight after its glyph, with nothing in between that a terminal
      // might take for the end of what it is to repeat.
      appendControl(repeats, 'b');
      for (int c = column; c < column + repeats; ++c) shown_[base + c] = desired_[base + c];
      cursor_.column += repeats;
      column += repeats;
    }
  }
}

// How many cells after (row, column) to draw by repeating its glyph: the
// run of the same look up to its last changed cell, when the terminal
// repeats glyphs of its kind and REP is shorter than the glyphs. A repeat
// neither reaches the terminal's last column nor leaves the cursor there:
// terminals differ on where it leaves the cursor then (libvterm 0.1.4 takes
// a repeat that stops just short of the last column for one that filled it,
// and with autowrap on wraps the next glyph to the next row).
int Renderer::repeatable(int row, int column) const {
  const int base = RowStart(row);
  const Look look = desired_[base + column];
  const int bytes = glyphBytes(look);
  if (!(bytes == 1 ? repeat_.ascii : repeat_.multibyte)) return 0;
  int end = column + 1;
  while (end < kColumns && originColumn_ + end + 1 < size_.columns &&
         desired_[base + end] == look) {
    ++end;
  }
  while (end > column + 1 && shown_[base + end - 1] == look) --end;
  const int repeats = end - column - 1;
  return repeats > 0 && ControlSize(repeats) < repeats * bytes ? repeats : 0;
}

// ESC [ n <final>, n left out when it is 1, its default.
void Renderer::appendControl(int n, char final) {
  out_ += "\x1b[";
  if (n > 1) AppendDecimal(out_, n);
  out_ += final;
}

// A run of blanks erased (ECH, or EL to the terminal's edge) rather than
// written, when that is shorter. Gives the column after the run, or `column`
// when the run is written cell by cell instead.
int Renderer::eraseRun(int row, int column) {
  const Palette palette = style_.palette;
  const int base = RowStart(row);
  const Look look = desired_[base + column];
  if (!IsBlank(look)) return column;  // as most cells drawn are
  const Pen pen = PenFor(look, currentPen(), palette);
  if (!ErasesTo(pen, look, palette)) return column;
  int end = column + 1;
  while (end < kColumns && desired_[base + end] == look) ++end;
  const bool toEdge = end == kColumns && originColumn_ + kColumns - 1 == size_.columns;
  while (shown_[base + end - 1] == look) --end;  // the run's last change
  const int length = end - column;
  int next = end;
  while (next < kColumns && desired_[base + next] == shown_[base + next]) ++next;
  const int moveAfterErase = next < kColumns ? MoveCost(place(row, column), place(row, next)) : 0;
  const int moveAfterWrite =
      next < kColumns && next > end ? MoveCost(place(row, end), place(row, next)) : 0;
  const int erase = toEdge ? static_cast<int>(kEraseLine.size()) : ControlSize(length);
  if (erase + moveAfterErase >= length + moveAfterWrite) return column;
  setPen(pen);
  if (toEdge) {
    out_ += kEraseLine;
  } else {
    appendControl(length, 'X');
  }
  for (int c = column; c < end; ++c) shown_[base + c] = look;
  return end;
}

// Moves the cursor to the cell, or rewrites the few unchanged cells before it
// when that is shorter than moving over them.
void Renderer::goTo(int row, int column) {
  const CursorPlace target = place(row, column);
  if (cursor_ == target) return;
  const int gapStart = cursor_.column - originColumn_;
  if (cursor_.row == target.row && cursor_.column > 0 && gapStart >= 0 && gapStart < column &&
      column - gapStart <= kLongestRewrite &&
      rewriteCost(row, gapStart, column) < MoveCost(cursor_, target)) {
    const int base = RowStart(row);
    for (int c = gapStart; c < column; ++c) draw(base + c, shown_[base + c]);
    return;
  }
  AppendMove(out_, cursor_, target);
  cursor_ = target;
}

// Bytes to write cells [from, to) of a row as the terminal shows them, and
// then to set the pen for cell `to`.
int Renderer::rewriteCost(int row, int from, int to) const {
  const Palette palette = style_.palette;
  const int base = RowStart(row);
  std::optional<Pen> pen = pen_;
  int cost = 0;
  for (int c = from; c <= to; ++c) {
    const Look look = c < to ? shown_[base + c] : desired_[base + c];
    const Pen next = PenFor(look, pen.value_or(Pen{}), palette);
    cost += SgrChange(pen, next).size + (c < to ? glyphBytes(look) : 0);
    pen = next;
  }
  const Pen direct = PenFor(desired_[base + to], currentPen(), palette);
  return cost - SgrChange(pen_, direct).size;
}

void Renderer::draw(int cell, Look look) {
  setPen(PenFor(look, currentPen(), style_.palette));
  const std::uint8_t character = CharacterOf(look);
  if (style_.ascii) {
    out_ += AsciiGlyph(character);
  } else {
    out_ += Cp437Utf8(character);
  }
  shown_[cell] = look;
  // In the terminal's last column the cursor stays put or waits to wrap,
  // depending on the terminal's autowrap; either way the next cell needs a
  // move of its own.
  const int column = originColumn_ - 1 + ColumnOfCell(cell);
  cursor_.column = column == size_.columns ? 0 : column + 1;
}

void Renderer::setPen(Pen pen) {
  if (pen_ == pen) return;  // most cells share their neighbour's pen
  AppendSgrChange(out_, pen_, pen);
  pen_ = pen;
}

int Renderer::glyphBytes(Look look) const {
  return style_.ascii ? 1 : static_cast<int>(Cp437Utf8(CharacterOf(look)).size());
}

}  // namespace vxk::platform::terminal
