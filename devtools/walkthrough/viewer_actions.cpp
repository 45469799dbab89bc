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
