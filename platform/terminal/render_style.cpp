#include "platform/terminal/render_style.h"

namespace vxk::platform::terminal {

Palette DetectPalette(const TerminalTraits& traits) {
  if (traits.noColor) return Palette::Mono;
  if (traits.term == "linux" || traits.term.starts_with("linux-")) return Palette::Linux;
  if (traits.colorterm == "truecolor" || traits.colorterm == "24bit") return Palette::Vga;
  return Palette::Sixteen;
}

std::optional<std::optional<Palette>> ParsePalette(std::string_view name) {
  using Choice = std::optional<Palette>;
  if (name == "auto") return Choice{};
  if (name == "vga") return Choice{Palette::Vga};
  if (name == "16") return Choice{Palette::Sixteen};
  if (name == "linux") return Choice{Palette::Linux};
  if (name == "mono") return Choice{Palette::Mono};
  return std::nullopt;
}

}  // namespace vxk::platform::terminal
