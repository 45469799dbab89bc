#include "platform/hosts/windows_console/console_screen.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "platform/hosts/terminal/ascii_glyphs.h"
#include "platform/hosts/terminal/size_notice.h"
#include "platform/page_cell.h"

namespace vxk::platform::console {

ConsoleScreen::ConsoleScreen(bool ascii) : ascii_(ascii) {
  update_.cells.reserve(kCells);
}

void ConsoleScreen::resize(int columns, int rows) {
  if (columns <= 0 || rows <= 0) columns = kColumns, rows = kRows;
  columns_ = columns;
  rows_ = rows;
  originRow_ = tooSmall() ? 0 : (rows - kRows) / 2;
  originColumn_ = tooSmall() ? 0 : (columns - kColumns) / 2;
  fullRedraw_ = true;
}

std::pair<int, int> ConsoleScreen::pageCell(int x, int y) const {
  return {std::clamp(y - originRow_ + 1, 1, kRows), std::clamp(x - originColumn_ + 1, 1, kColumns)};
}

const ConsoleUpdate& ConsoleScreen::frame(const TextPage& page,
                                          const MouseDriver::CursorOverlay& overlay) {
  update_.clear = false;
  update_.cells.clear();
  if (tooSmall()) {
    if (fullRedraw_) sizeNotice();
    fullRedraw_ = false;
    return update_;
  }
  // Most polls find the page as it was: a plain comparison settles them.
  if (!fullRedraw_ && page == lastPage_ && overlay.looksLike(lastOverlay_)) return update_;
  lastPage_ = page;
  lastOverlay_ = overlay;
  look(page, overlay);
  if (fullRedraw_) {
    fullRedraw_ = false;
    update_.clear = true;
    copy({0, 0, kColumns - 1, kRows - 1});
    return update_;
  }
  ConsoleRect changed{kColumns, kRows, -1, -1};
  for (int cell = 0; cell < kCells; ++cell) {
    if (desired_[cell] == shown_[cell]) continue;
    const int row = RowOfCell(cell) - 1, column = ColumnOfCell(cell) - 1;
    changed = {std::min(changed.left, column), std::min(changed.top, row),
               std::max(changed.right, column), std::max(changed.bottom, row)};
  }
  if (changed.right >= 0) copy(changed);
  return update_;
}

void ConsoleScreen::look(const TextPage& page, const MouseDriver::CursorOverlay& overlay) {
  for (int cell = 0; cell < kCells; ++cell) {
    const Cell shown = overlay.shown(cell, CellAt(page, cell));
    const std::uint8_t code = shown.character;
    const char16_t glyph = ascii_ ? static_cast<char16_t>(terminal::AsciiGlyph(code))
                                  : static_cast<char16_t>(Cp437ToUnicode(code));
    desired_[cell] = {glyph, shown.attribute};
  }
}

// Page cells `rect` into the update, placed in the window.
void ConsoleScreen::copy(const ConsoleRect& rect) {
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int column = rect.left; column <= rect.right; ++column) {
      const int cell = row * kColumns + column;
      shown_[cell] = desired_[cell];
      update_.cells.push_back(desired_[cell]);
    }
  }
  update_.rect = {originColumn_ + rect.left, originRow_ + rect.top, originColumn_ + rect.right,
                  originRow_ + rect.bottom};
}

// On a clear window, the notice alone on its middle row; the page comes
// back, whole, once the window is large enough again.
void ConsoleScreen::sizeNotice() {
  const std::string text = terminal::SizeNoticeText(columns_, rows_);
  update_.clear = true;
  const int left = (columns_ - static_cast<int>(text.size())) / 2;
  const int top = rows_ / 2;
  for (const char c : text) update_.cells.push_back({static_cast<char16_t>(c)});
  update_.rect = {left, top, left + static_cast<int>(text.size()) - 1, top};
}

}  // namespace vxk::platform::console
