#include "platform/hosts/windows_console/colour_table.h"

#include "platform/hosts/terminal/pen.h"

namespace vxk::platform::console {

std::array<std::uint32_t, 16> VgaColourTable() {
  std::array<std::uint32_t, 16> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::uint32_t rgb = terminal::kVgaRgb[i];
    table[i] = (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }
  return table;
}

}  // namespace vxk::platform::console
