#pragma once
// How the page's attributes and glyphs reach the terminal: which colours it
// can show and whether it can show UTF-8 at all. Chosen once from what the
// terminal says about itself (or the user's choice) and handed to the
// renderer; nothing here reads the environment.

#include <string_view>

#include "vxk/palette.h"

namespace vxk::platform::terminal {

/// The palette is chosen before drawing begins (Auto resolved by
/// DetectPalette); a style left at Auto draws as Sixteen.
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

}  // namespace vxk::platform::terminal
