#include "platform/hosts/terminal/renderer.h"

#include <cstdio>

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
// 24-bit colour and a three-byte glyph), so that no frame ever allocates.
constexpr std::size_t kFrameCapacity = kCells * 64;

// Rewriting unchanged cells to step over them is only ever cheaper than a
// move (3 or 4 bytes) across a gap this short.
constexpr int kLongestRewrite = 4;

// The renderer counts rows and columns from 0, as the terminal's cursor
// moves do; a row's cells are RowStart(row) + column.
int RowStart(int row) {
  return CellIndex(row + 1, 1);
}

int ControlSize(int n) {
  return n == 1 ? 3 : n < 10 ? 4 : n < 100 ? 5 : 6;
}

}  // namespace

Renderer::Renderer() {
  out_.reserve(kFrameCapacity);
}

void Renderer::resize(TerminalSize size) {
  if (size.rows <= 0 || size.columns <= 0) size = TerminalSize{};
  size_ = size;
  originRow_ = tooSmall() ? 1 : (size.rows - kRows) / 2 + 1;
  originColumn_ = tooSmall() ? 1 : (size.columns - kColumns) / 2 + 1;
  fullRedraw_ = true;
}

std::string_view Renderer::frame(const TextPage& page, const MouseDriver::CursorOverlay& overlay) {
  out_.clear();
  if (tooSmall()) {
    if (fullRedraw_) sizeNotice();
    fullRedraw_ = false;
    return out_;
  }
  // Most polls find the page as it was: a plain comparison settles them.
  if (!fullRedraw_ && page == lastPage_ && overlay.looksLike(lastOverlay_)) return out_;
  lastPage_ = page;
  lastOverlay_ = overlay;
  for (int cell = 0; cell < kCells; ++cell) {
    desired_[cell] = LookOf(overlay.shown(cell, CellAt(page, cell)).word(), style_.palette);
  }
  const bool full = fullRedraw_;
  fullRedraw_ = false;
  int changed = 0;
  for (int cell = 0; cell < kCells && changed < 2; ++cell) {
    if (desired_[cell] != shown_[cell]) ++changed;
  }
  if (!full && changed == 0) return out_;
  // A frame that changes one cell shows either the old cell or the new one,
  // however the terminal reads it; only bigger frames are worth the 16 bytes.
  const bool synchronized = full || changed > 1;
  if (synchronized) out_ += kBeginFrame;
  if (full) clearScreen();
  for (int row = 0; row < kRows; ++row) drawRow(row);
  if (synchronized) out_ += kEndFrame;
  return out_;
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
  if (size_ == TerminalSize{}) {
    std::array<int, 256> count{};
    int most = 0;
    for (Look look : desired_) {
      if (!IsBlank(look) || !ErasesTo(PenOf(look, palette), look, palette)) continue;
      const int n = ++count[(look >> 8) & 0xFF];
      if (n > most) {
        most = n;
        ground = look;
      }
    }
  }
  out_ += kPlainModes;
  pen_.reset();
  setPen(PenOf(ground, palette));
  out_ += kClear;
  shown_.fill(ground);
  cursor_ = {};
}

void Renderer::drawRow(int row) {
  const int base = RowStart(row);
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
  if (n > 1) {
    char digits[8];
    const int length = std::snprintf(digits, sizeof digits, "%d", n);
    out_.append(digits, static_cast<std::size_t>(length));
  }
  out_ += final;
}

// A run of blanks erased (ECH, or EL to the terminal's edge) rather than
// written, when that is shorter. Gives the column after the run, or `column`
// when the run is written cell by cell instead.
int Renderer::eraseRun(int row, int column) {
  const Palette palette = style_.palette;
  const int base = RowStart(row);
  const Look look = desired_[base + column];
  const Pen pen = PenFor(look, pen_.value_or(Pen{}), palette);
  if (!IsBlank(look) || !ErasesTo(pen, look, palette)) return column;
  int end = column + 1;
  while (end < kColumns && desired_[base + end] == look) ++end;
  const bool toEdge = end == kColumns && originColumn_ + kColumns - 1 == size_.columns;
  while (shown_[base + end - 1] == look) --end;  // the run's last change
  const int length = end - column;
  int next = end;
  while (next < kColumns && desired_[base + next] == shown_[base + next]) ++next;
  const int moveAfterErase =
      next < kColumns ? MoveCursor(place(row, column), place(row, next)).size : 0;
  const int moveAfterWrite =
      next < kColumns && next > end ? MoveCursor(place(row, end), place(row, next)).size : 0;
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
  const CursorMove move = MoveCursor(cursor_, target);
  const int gapStart = cursor_.column - originColumn_;
  if (cursor_.row == target.row && cursor_.column > 0 && gapStart >= 0 && gapStart < column &&
      column - gapStart <= kLongestRewrite && rewriteCost(row, gapStart, column) < move.size) {
    const int base = RowStart(row);
    for (int c = gapStart; c < column; ++c) draw(base + c, shown_[base + c]);
    return;
  }
  out_.append(move.view());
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
  const Pen direct = PenFor(desired_[base + to], pen_.value_or(Pen{}), palette);
  return cost - SgrChange(pen_, direct).size;
}

void Renderer::draw(int cell, Look look) {
  setPen(PenFor(look, pen_.value_or(Pen{}), style_.palette));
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

void Renderer::setPen(const Pen& pen) {
  out_.append(SgrChange(pen_, pen).view());
  pen_ = pen;
}

int Renderer::glyphBytes(Look look) const {
  return style_.ascii ? 1 : static_cast<int>(Cp437Utf8(CharacterOf(look)).size());
}

}  // namespace vxk::platform::terminal
