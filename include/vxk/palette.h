#pragma once
// How the page's colours reach the terminal, and the palette names a
// command line takes (vxk-demo's --palette=NAME, for one).

#include <optional>
#include <string_view>

namespace vxk {

/// How the page's colours reach the terminal.
enum class Palette {
  Auto,     // chosen from the environment: Mono when NO_COLOR is set, Linux
            // on TERM=linux, Vga when COLORTERM is truecolor or 24bit, else
            // Sixteen
  Vga,      // the VGA's exact sixteen colours, as 24-bit colour
  Sixteen,  // the terminal's own sixteen colours (30-37, 90-97, 40-47)
  Linux,    // the Linux console: bright foregrounds as bold, no 90-97
  Mono,     // a monochrome display: underline, bold, reverse and blink only
};

/// The names ParsePalette takes, for a usage or an error message.
inline constexpr std::string_view kPaletteNames = "auto, vga, 16, linux or mono";

/// The palette called `name`: "auto", "vga", "16", "linux" or "mono";
/// nullopt for any other name.
std::optional<Palette> ParsePalette(std::string_view name);

}  // namespace vxk
