// Choosing how to draw for a terminal: its palette from what it says about
// itself or from the command line, and its glyphs when it has only ASCII.

#include "platform/hosts/terminal/render_style.h"

#include <gtest/gtest.h>

#include "platform/hosts/terminal/ascii_glyphs.h"

namespace vxk::platform::terminal {
namespace {

TEST(RenderStyle, PaletteFollowsWhatTheTerminalSaysAboutItself) {
  struct Case {
    TerminalTraits traits;
    Palette palette;
  };
  const Case cases[] = {
      {{"xterm-256color", ""}, Palette::Xterm256},
      {{"tmux-256color", ""}, Palette::Xterm256},
      {{"xterm-256colour", ""}, Palette::Sixteen},
      {{"xterm", ""}, Palette::Sixteen},
      {{"", ""}, Palette::Sixteen},
      {{"xterm-256color", "truecolor"}, Palette::Vga},
      {{"tmux-256color", "24bit"}, Palette::Vga},
      {{"xterm", "yes"}, Palette::Sixteen},
      {{"linux", ""}, Palette::Linux},
      {{"linux-16color", ""}, Palette::Linux},
      {{"linuxish", ""}, Palette::Sixteen},
      {{"linux", "truecolor"}, Palette::Linux},  // the console's own rules win
      {{"xterm-256color", "truecolor", true}, Palette::Mono},
      {{"linux", "", true}, Palette::Mono},  // no colour is the user's wish
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectPalette(c.traits), c.palette)
        << "TERM=" << c.traits.term << " COLORTERM=" << c.traits.colorterm
        << " NO_COLOR=" << c.traits.noColor;
  }
}

TEST(RenderStyle, PaletteNamedOnTheCommandLine) {
  EXPECT_EQ(ParsePalette("auto"), std::optional<Palette>(Palette::Auto));
  EXPECT_EQ(ParsePalette("vga"), std::optional<Palette>(Palette::Vga));
  EXPECT_EQ(ParsePalette("256"), std::optional<Palette>(Palette::Xterm256));
  EXPECT_EQ(ParsePalette("16"), std::optional<Palette>(Palette::Sixteen));
  EXPECT_EQ(ParsePalette("linux"), std::optional<Palette>(Palette::Linux));
  EXPECT_EQ(ParsePalette("mono"), std::optional<Palette>(Palette::Mono));
  for (const char* bad : {"", "VGA", "255", "16 ", "monochrome", "auto=1"}) {
    EXPECT_FALSE(ParsePalette(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(RenderStyle, AsciiGlyphsKeepTheShapes) {
  struct Case {
    std::uint8_t code;
    char ascii;
  };
  const Case cases[] = {
      {0xDA, '+'}, {0xC4, '-'}, {0xB3, '|'}, {0xD9, '+'},  // single frame
      {0xC9, '+'}, {0xCD, '-'}, {0xBA, '|'}, {0xB9, '+'},  // double frame
      {0xD5, '+'}, {0xB5, '+'}, {0xC5, '+'}, {0xCE, '+'},  // mixed, crossings
      {0xB0, ':'}, {0xB1, ':'}, {0xB2, '#'}, {0xDB, '#'},  // shades, block
      {0xDC, '#'}, {0xDF, '#'}, {0x18, '^'}, {0x19, 'v'},  // half blocks, arrows
      {0x1A, '>'}, {0x1B, '<'}, {0x10, '>'}, {0x11, '<'},
      {0x1E, '^'}, {0x1F, 'v'}, {0x82, 'e'}, {0x99, 'O'},  // triangles, letters
      {0x00, ' '}, {0xFF, ' '}, {'A', 'A'},  {'~', '~'},   // blanks, ASCII itself
  };
  for (const Case& c : cases) EXPECT_EQ(AsciiGlyph(c.code), c.ascii) << "code " << int(c.code);
  for (int code = 0; code < 256; ++code) {
    const char glyph = AsciiGlyph(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(glyph >= ' ' && glyph <= '~') << "code " << code;
  }
}

}  // namespace
}  // namespace vxk::platform::terminal
