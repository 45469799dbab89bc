#pragma once
// Helpers for driving the menu from a test script: reading which item is
// highlighted, and leaving the menu's endless loop when a case is done.

#include <cstdint>
#include <functional>

#include "platform/hosts/headless/headless.h"
#include "platform/machine.h"
#include "platform/page_cell.h"

namespace vxk::menu::testing {

/// Thrown by a script step to leave ShowMenu once a case has seen enough.
struct LeaveMenu {};

/// The attribute of the cell at (row, column) of the page.
inline std::uint8_t AttributeAt(const platform::Machine& machine, int row, int column) {
  return platform::CellOnPage(machine.page(), row, column).attribute;
}

/// The one item (1-4) drawn in the highlight attribute, or 0 when none is,
/// or -1 when more than one is.
inline int Highlighted(const platform::Machine& machine) {
  int found = 0;
  for (int item = 1; item <= 4; ++item) {
    if (AttributeAt(machine, 9 + item, 31) != 107) continue;
    found = found == 0 ? item : -1;
  }
  return found;
}

inline platform::PcKey Up() {
  return {0, 72};
}
inline platform::PcKey Down() {
  return {0, 80};
}
inline platform::PcKey Enter() {
  return {13, 28};
}

/// A step of a case: something done to the machine.
using Step = std::function<void(platform::Machine&)>;

inline Step Press(platform::PcKey key) {
  return [key](platform::Machine& m) { m.keyboard().push(key); };
}
inline Step PointTo(int row, int column = 31) {
  return [row, column](platform::Machine& m) { m.mouseDriver().pointerMovedToCell(row, column); };
}

}  // namespace vxk::menu::testing
