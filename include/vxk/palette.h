#pragma once
// How the page's colours reach the terminal, and the palette names a
// command line takes (vxk-demo's --palette=NAME, for one).

#include <optional>
#include <string_view>

namespace vxk {

/// How the page's colours reach the terminal.
enum class Palette {
  Auto,      // chosen from the environment: Mono when NO_COLOR is set, Linux
             // on TERM=linux, Vga when COLORTERM is truecolor or 24bit,
             // Xterm256 when TERM ends in 256color, else Sixteen
  Vga,       // the VGA's exact sixteen colours, as 24-bit colour
  Xterm256,  // the nearest to the VGA's among the 256-colour palette's cube
             // and grey ramp, which terminals do not re-theme (brown is
             // 175,95,0)
  Sixteen,   // the terminal's own sixteen colours (30-37, 90-97, 40-47)
  Linux,     // the Linux console: bright foregrounds as bold, no 90-97
  Mono,      // a monochrome display: underline, bold, reverse and blink only
};

/// The names ParsePalette takes, for a usage or an error message.
inline constexpr std::string_view kPaletteNames = "auto, vga, 256, 16, linux or mono";

/// The palette called `name`: "auto", "vga", "256", "16", "linux" or "mono";
/// nullopt for any other name.
std::optional<Palette> ParsePalette(std::string_view name);

}  // namespace vxk
