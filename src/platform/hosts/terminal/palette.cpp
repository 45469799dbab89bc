// The palette names of the command line.

#include "vxk/palette.h"

namespace vxk {

std::optional<Palette> ParsePalette(std::string_view name) {
  struct Named {
    std::string_view name;
    Palette palette;
  };
  static constexpr Named kNamed[] = {{"auto", Palette::Auto},    {"vga", Palette::Vga},
                                     {"256", Palette::Xterm256}, {"16", Palette::Sixteen},
                                     {"linux", Palette::Linux},  {"mono", Palette::Mono}};
  for (const Named& named : kNamed) {
    if (name == named.name) return named.palette;
  }
  return std::nullopt;
}

}  // namespace vxk
