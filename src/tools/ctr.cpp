#include "screen/program.h"
#include "screen/rounding.h"
#include "tools/tools.h"

namespace vxk::tools {

float Ctr(std::string_view text) {
  screen::ModuleScope scope(screen::kVexkit);
  // Halves go to the even neighbour, so the middle character of an odd
  // length text lands on column 40 or 39 depending on the length; screens
  // laid out with this routine depend on exactly that.
  const double value = 40.0 - static_cast<double>(text.size()) / 2.0;
  return static_cast<float>(screen::RoundToInt16(value));
}

}  // namespace vxk::tools
