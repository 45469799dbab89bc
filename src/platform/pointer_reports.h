#pragma once
// What a host's pointing device reports, handed to the mouse driver: the
// page cell under the pointer and the buttons held, as a terminal's mouse
// reports or a browser's pointer events give them.

#include <cstdint>

#include "platform/mouse_driver.h"

namespace vxk::platform {

class PointerReports {
 public:
  /// The pointer is over page cell (row, column), clamped to the page, with
  /// `buttons` held (bit 0 left, 1 right, 2 middle). Only a move to another
  /// cell moves the driver's pointer: a press, a release or a move within
  /// the cell must not undo a position that the program set with function
  /// 0004h. Changes of the buttons go to the driver's queue, so that a press
  /// released at once is still seen.
  void report(MouseDriver& driver, int row, int column, std::uint16_t buttons);

 private:
  int row_ = -1, column_ = -1;
  std::uint16_t buttons_ = 0;
};

}  // namespace vxk::platform
