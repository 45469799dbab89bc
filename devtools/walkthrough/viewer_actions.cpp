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

void Apply(const Step& step, platform::Machine& machine) {
  switch (step.kind) {
    case Step::Kind::Key:
      machine.keyboard().push(step.key);
      break;
    case Step::Kind::Buttons:
      machine.mouseDriver().buttonsChanged(step.buttons);
      break;
    case Step::Kind::Move:
      machine.mouseDriver().pointerMovedToCell(step.row, step.column);
      break;
  }
}

std::vector<Step> Press(char c) {
  return {{.kind = Step::Kind::Key, .key = {static_cast<std::uint8_t>(c), 0}}};
}

std::vector<Step> PressExtended(std::uint8_t scanCode) {
  return {{.kind = Step::Kind::Key, .key = {0, scanCode}}};
}

std::vector<Step> Click(std::uint16_t bits) {
  return {{.kind = Step::Kind::Buttons, .buttons = bits},
          {.kind = Step::Kind::Buttons, .buttons = 0}};
}

std::vector<Step> MoveTo(int row, int column) {
  return {{.kind = Step::Kind::Move, .row = row, .column = column}};
}

}  // namespace vxk::walkthrough
