#include "platform/pointer_tracker.h"

#include <algorithm>

#include "platform/pc_types.h"

namespace vxk::platform {

void PointerTracker::report(MouseDriver& driver, int row, int column, std::uint16_t buttons) {
  row = std::clamp(row, 1, kRows);
  column = std::clamp(column, 1, kColumns);
  if (row != row_ || column != column_) {
    row_ = row;
    column_ = column;
    driver.pointerMovedToCell(row, column);
  }
  if (buttons != buttons_) {
    buttons_ = buttons;
    driver.buttonsChanged(buttons);
  }
}

}  // namespace vxk::platform
