#include "demo/demo_state.h"
#include "platform/page_cell.h"
#include "walkthrough/points.h"

namespace vxk::walkthrough {

Ready AnyScreen() {
  return [](const platform::Machine&) { return true; };
}

// A point's place is checked once, as the table is made; the checks that
// run at every poll then read only cells on the page.
Ready Shows(int row, int column, std::string text) {
  platform::RequireOnPage(row, column, static_cast<int>(text.size()));
  return [row, column, text](const platform::Machine& m) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const platform::Cell cell = platform::CellAt(m.page(), row, column + static_cast<int>(i));
      if (cell.character != static_cast<std::uint8_t>(text[i])) return false;
    }
    return true;
  };
}

Ready Attribute(int row, int column, int attribute) {
  platform::RequireOnPage(row, column);
  return [row, column, attribute](const platform::Machine& m) {
    return platform::CellAt(m.page(), row, column).attribute == attribute;
  };
}

Ready ShowsSlot(int k) {
  return [k](const platform::Machine& m) {
    const auto& slot = demo::State().screenSlots[static_cast<std::size_t>(k)];
    const std::string_view image = slot.view();
    if (image.size() != m.page().size()) return false;
    for (std::size_t i = 0; i < image.size(); ++i) {
      if (m.page()[i] != static_cast<std::uint8_t>(image[i])) return false;
    }
    return true;
  };
}

Ready Both(Ready a, Ready b) {
  return [a, b](const platform::Machine& m) { return a(m) && b(m); };
}

std::vector<Step> Press(char c) {
  return {[c](platform::Machine& m) { m.keyboard().push({static_cast<std::uint8_t>(c), 0}); }};
}

std::vector<Step> PressExtended(std::uint8_t scanCode) {
  return {[scanCode](platform::Machine& m) { m.keyboard().push({0, scanCode}); }};
}

std::vector<Step> Click(std::uint16_t bits) {
  return {[bits](platform::Machine& m) { m.mouseDriver().buttonsChanged(bits); },
          [](platform::Machine& m) { m.mouseDriver().buttonsChanged(0); }};
}

std::vector<Step> MoveTo(int row, int column) {
  return {[row, column](platform::Machine& m) { m.mouseDriver().pointerMovedToCell(row, column); }};
}

}  // namespace vxk::walkthrough
