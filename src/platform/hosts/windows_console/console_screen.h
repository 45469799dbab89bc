#pragma once
// Draws the emulated PC's text page in a Windows console window. Pure: the
// page, the mouse driver's cursor and the window's size go in; out come the
// console's cells (a UTF-16 glyph and the attribute byte, as in CHAR_INFO)
// for the one rectangle that changed. The console's attributes are the PC's
// attribute byte, bit for bit, so each cell keeps its byte; bit 7, which
// blinks on the PC, shows as a bright background, as the PC's other mode
// shows it, since a console cannot blink.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/pc_types.h"

namespace vxk::platform::console {

struct ConsoleCell {
  char16_t glyph = u' ';
  std::uint16_t attribute = kPlainAttribute;
  /// Light grey on black: the margins, the size notice and a cleared window.
  static constexpr std::uint16_t kPlainAttribute = 0x07;
  friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

/// Window cells, 0-based from the window's top left corner; inclusive, as
/// the console's SMALL_RECT.
struct ConsoleRect {
  int left = 0, top = 0, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  friend bool operator==(const ConsoleRect&, const ConsoleRect&) = default;
};

/// What one frame changes: first, when `clear` is set, the whole window
/// blanked in the plain attribute; then `cells`, row by row, into `rect`.
struct ConsoleUpdate {
  bool clear = false;
  ConsoleRect rect;
  std::vector<ConsoleCell> cells;
  bool empty() const { return !clear && cells.empty(); }
};

class ConsoleScreen {
 public:
  /// `ascii`: every glyph as the nearest ASCII shape, for a console font
  /// without the line-drawing characters.
  explicit ConsoleScreen(bool ascii = false);

  /// The window now has `columns` x `rows` cells; the next frame redraws
  /// everything. A size of 0 (unknown) counts as 80x25.
  void resize(int columns, int rows);
  /// What the window shows is unknown: the next frame redraws everything.
  void invalidate() { fullRedraw_ = true; }

  /// The cells that make the window show `page` with the mouse cursor drawn
  /// over it as `overlay` says: the whole page after a resize, else the
  /// smallest rectangle holding every changed cell; empty when nothing
  /// changed. A window smaller than the page shows the size notice instead,
  /// once per size. Valid until the next call.
  const ConsoleUpdate& frame(const TextPage& page, const MouseDriver::CursorOverlay& overlay);

  /// The page's top left cell in the window (0-based), the page being
  /// centred in a larger window.
  int originRow() const { return originRow_; }
  int originColumn() const { return originColumn_; }
  bool tooSmall() const { return rows_ < kRows || columns_ < kColumns; }
  /// The page cell (1-based row, column) under window cell (x, y); a cell
  /// beside the page, or anywhere while the window is too small, stands on
  /// the nearest page cell.
  std::pair<int, int> pageCell(int x, int y) const;

 private:
  void sizeNotice();
  void look(const TextPage& page, const MouseDriver::CursorOverlay& overlay);
  void copy(const ConsoleRect& rect);

  bool ascii_;
  int columns_ = kColumns, rows_ = kRows;
  int originRow_ = 0, originColumn_ = 0;
  bool fullRedraw_ = true;
  std::array<ConsoleCell, kCells> shown_{};    // what the window shows
  std::array<ConsoleCell, kCells> desired_{};  // what this frame must show
  TextPage lastPage_{};
  MouseDriver::CursorOverlay lastOverlay_;
  ConsoleUpdate update_;
};

}  // namespace vxk::platform::console
