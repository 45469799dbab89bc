#include "platform/hosts/terminal/render_style.h"

namespace vxk::platform::terminal {

Palette DetectPalette(const TerminalTraits& traits) {
  if (traits.noColor) return Palette::Mono;
  if (traits.term == "linux" || traits.term.starts_with("linux-")) return Palette::Linux;
  if (traits.colorterm == "truecolor" || traits.colorterm == "24bit") return Palette::Vga;
  // Such a terminal may still re-theme its first sixteen colours (xterm's
  // brown is olive), but not the cube and the grey ramp.
  if (traits.term.ends_with("256color")) return Palette::Xterm256;
  return Palette::Sixteen;
}

}  // namespace vxk::platform::terminal
