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

/// Which glyphs the terminal is known to repeat with REP (ESC [ n b, "the
/// last glyph n times more"). One-byte (ASCII) and multibyte UTF-8 glyphs
/// are told apart: tmux before 3.5 repeats only the first, and a terminal
/// that lacks REP shows nothing where the repeats should be.
struct RepeatSupport {
  bool ascii = false;
  bool multibyte = false;
  friend bool operator==(const RepeatSupport&, const RepeatSupport&) = default;
};

/// What the environment says about the terminal.
struct TerminalTraits {
  std::string_view term{}, colorterm{};  // TERM, COLORTERM
  bool noColor = false;                  // NO_COLOR is set to a non-empty value
  std::string_view termProgram{};        // TERM_PROGRAM, which some terminals set
  bool insideTmux = false;               // TMUX is set
  bool insideScreen = false;             // STY is set: GNU screen
};

/// The palette that suits a terminal, the first that applies: no colour when
/// the user asks for none (NO_COLOR), the console's own rules on the Linux
/// console (TERM=linux), exact colours where the terminal says it has 24-bit
/// colour (COLORTERM=truecolor or 24bit), the 256-colour palette's where
/// TERM ends in 256color, else the sixteen terminal colours.
Palette DetectPalette(const TerminalTraits& traits);

}  // namespace vxk::platform::terminal
