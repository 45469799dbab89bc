#include "platform/hosts/terminal/render_style.h"

namespace vxk::platform::terminal {

Palette DetectPalette(const TerminalTraits& traits) {
  if (traits.noColor) return Palette::Mono;
  if (traits.term == "linux" || traits.term.starts_with("linux-")) return Palette::Linux;
  if (traits.colorterm == "truecolor" || traits.colorterm == "24bit") return Palette::Vga;
  return Palette::Sixteen;
}

std::optional<std::optional<Palette>> ParsePalette(std::string_view name) {
  struct Named {
    std::string_view name;
    Palette palette;
  };
  static constexpr Named kNamed[] = {{"vga", Palette::Vga},
                                     {"16", Palette::Sixteen},
                                     {"linux", Palette::Linux},
                                     {"mono", Palette::Mono}};
  std::optional<std::optional<Palette>> choice;
  if (name == "auto") choice.emplace(std::nullopt);
  for (const Named& named : kNamed) {
    if (name == named.name) choice.emplace(named.palette);
  }
  return choice;
}

}  // namespace vxk::platform::terminal
