#pragma once
// How the page's attributes and glyphs reach the terminal: which colours it
// can show and whether it can show UTF-8 at all. Chosen once from what the
// terminal says about itself (or the user's choice) and handed to the
// renderer; nothing here reads the environment.

#include <optional>
#include <string_view>

namespace vxk::platform::terminal {

enum class Palette {
  Vga,      // the VGA's own sixteen colours, exact, as 24-bit colour
  Sixteen,  // the terminal's sixteen colours (30-37, 90-97, 40-47)
  Linux,    // the Linux console: bright foregrounds as bold, no 90-97
  Mono,     // a monochrome display: underline, bold, reverse and blink only
};

struct RenderStyle {
  Palette palette = Palette::Sixteen;
  bool ascii = false;  // 7-bit output: the nearest ASCII shape for each glyph
  friend bool operator==(const RenderStyle&, const RenderStyle&) = default;
};

/// What the environment says about the terminal (TERM, COLORTERM, NO_COLOR).
struct TerminalTraits {
  std::string_view term, colorterm;
  bool noColor = false;  // NO_COLOR is set to a non-empty value
};

/// The palette that suits a terminal: no colour when the user asks for none,
/// the console's own rules on the Linux console, exact colours where the
/// terminal says it has 24-bit colour, else the sixteen terminal colours.
Palette DetectPalette(const TerminalTraits& traits);

/// A palette named on the command line: "auto" (detect: the inner value is
/// empty), "vga", "16", "linux" or "mono". Anything else: the outer value is
/// empty.
std::optional<std::optional<Palette>> ParsePalette(std::string_view name);

}  // namespace vxk::platform::terminal
