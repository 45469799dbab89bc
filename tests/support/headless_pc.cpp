#include "support/headless_pc.h"

namespace vxk::testing {

namespace {
int Index(int row, int column) {
  return ((row - 1) * platform::kColumns + (column - 1)) * 2;
}
}  // namespace

HeadlessPc::HeadlessPc(bool mousePresent)
    : machine(host, platform::Machine::Options{mousePresent}), installation_(machine) {}

std::uint8_t HeadlessPc::charAt(int row, int column) const {
  return machine.page()[Index(row, column)];
}

std::uint8_t HeadlessPc::attrAt(int row, int column) const {
  return machine.page()[Index(row, column) + 1];
}

std::string HeadlessPc::textAt(int row, int column, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) {
    const int index = Index(row, column) + 2 * i;
    if (index >= platform::kPageBytes) break;
    text.push_back(static_cast<char>(machine.page()[index]));
  }
  return text;
}

void HeadlessPc::fill(std::uint8_t character, std::uint8_t attribute) {
  for (int cell = 0; cell < platform::kCells; ++cell) {
    machine.page()[2 * cell] = character;
    machine.page()[2 * cell + 1] = attribute;
  }
}

}  // namespace vxk::testing
