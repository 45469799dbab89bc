#include "demo/demo_state.h"
#include "walkthrough/points.h"

namespace vxk::walkthrough {

namespace {
int Offset(int row, int column) {
  return ((row - 1) * platform::kColumns + (column - 1)) * 2;
}
}  // namespace

Ready AnyScreen() {
  return [](const platform::Machine&) { return true; };
}

Ready Shows(int row, int column, std::string text) {
  return [row, column, text](const platform::Machine& m) {
    const int at = Offset(row, column);
    if (at + 2 * static_cast<int>(text.size()) > platform::kPageBytes) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (m.page()[static_cast<std::size_t>(at) + 2 * i] != static_cast<std::uint8_t>(text[i]))
        return false;
    }
    return true;
  };
}

Ready Attribute(int row, int column, int attribute) {
  return [row, column, attribute](const platform::Machine& m) {
    return m.page()[static_cast<std::size_t>(Offset(row, column) + 1)] == attribute;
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
