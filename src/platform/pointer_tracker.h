#pragma once
// What a host's pointing device reports, handed to the mouse driver the way
// every host must: the pointer's page cell and the buttons it holds.

#include <cstdint>

#include "platform/mouse_driver.h"

namespace vxk::platform {

class PointerTracker {
 public:
  /// The pointer is over page cell (row, column), 1-based, clamped to the
  /// page, with `buttons` held (bit 0 left, 1 right, 2 middle). Only a move
  /// to another cell moves the driver's pointer: a press, a release or a
  /// report from the same cell (a pointer in a margin beside the page, say)
  /// must not undo a position the program set with function 0004h. Each
  /// change of the buttons is queued for function 0003h.
  void report(MouseDriver& driver, int row, int column, std::uint16_t buttons);

 private:
  int row_ = -1, column_ = -1;
  std::uint16_t buttons_ = 0;
};

}  // namespace vxk::platform
