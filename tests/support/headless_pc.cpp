#include "support/headless_pc.h"

#include "platform/page_cell.h"

namespace vxk::testing {

HeadlessPc::HeadlessPc(bool mousePresent)
    : machine(host, platform::Machine::Options{mousePresent}), installation_(machine) {}

std::uint8_t HeadlessPc::charAt(int row, int column) const {
  return platform::CellOnPage(machine.page(), row, column).character;
}

std::uint8_t HeadlessPc::attrAt(int row, int column) const {
  return platform::CellOnPage(machine.page(), row, column).attribute;
}

std::string HeadlessPc::textAt(int row, int column, int length) const {
  return platform::TextOnPage(machine.page(), row, column, length);
}

void HeadlessPc::fill(std::uint8_t character, std::uint8_t attribute) {
  platform::FillPage(machine.page(), {character, attribute});
}

}  // namespace vxk::testing
