#include "vterm_page_check.h"

#include <sstream>

#include "platform/cp437.h"
#include "platform/hosts/terminal/ascii_glyphs.h"
#include "platform/page_cell.h"

namespace vxk::testing {

namespace {

// The terminal's colour numbers for the PC's: red and blue swap places.
constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr unsigned kVga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                               0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                               0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The VGA's colours in the 256-colour palette, worked out by hand from its
// cube (levels 0, 95, 135, 175, 215, 255) and grey ramp (8 to 238): black
// (0,0,0), blue (0,0,175), ... brown (175,95,0), light grey (168,168,168),
// dark grey (88,88,88), ... white (255,255,255).
constexpr int kXterm256[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                               240, 63, 83, 87, 203, 207, 227, 231};

// What the emulator should hold for one page cell. For a blank only what a
// viewer can see is fixed: the background, and underline and reverse video.
struct Expected {
  std::string glyph;  // "" for a blank
  VtermScreen::Cell look;
};

Expected Expect(std::uint16_t value, const platform::terminal::RenderStyle& style) {
  const auto character = static_cast<std::uint8_t>(value & 0xFF);
  const int attribute = value >> 8;
  const int fg = attribute & 0x0F, bg = (attribute >> 4) & 0x07;
  Expected e;
  bool blank = character == 0 || character == ' ' || character == 0xFF;
  VtermScreen::Cell& c = e.look;
  c.blink = (attribute & 0x80) != 0;
  switch (style.palette) {
    case Palette::Vga:
      c.foreground = c.background = -2;
      c.foregroundRgb = kVga[fg];
      c.backgroundRgb = kVga[bg];
      break;
    case Palette::Xterm256:
      c.foreground = kXterm256[fg];
      c.background = kXterm256[bg];
      break;
    case Palette::Auto:  // the renderer draws a palette left unchosen as Sixteen
    case Palette::Sixteen:
      c.foreground = kTerminalColour[fg & 7] + (fg & 8);
      c.background = kTerminalColour[bg];
      break;
    case Palette::Linux:
      c.foreground = kTerminalColour[fg & 7];
      c.background = kTerminalColour[bg];
      c.bold = (fg & 8) != 0;
      break;
    case Palette::Mono: {
      const int colours = attribute & 0x77;
      if (colours == 0x00) blank = true;  // black on black shows nothing
      c.reverse = colours == 0x70;
      c.underline = !c.reverse && colours != 0x00 && (attribute & 0x07) == 0x01;
      c.bold = (fg & 8) != 0;
      break;
    }
  }
  if (!blank) {
    e.glyph = style.ascii ? std::string(1, platform::terminal::AsciiGlyph(character))
                          : std::string(platform::Cp437Utf8(character));
  }
  return e;
}

std::string Describe(const VtermScreen::Cell& c) {
  std::ostringstream s;
  s << '"' << c.text << "\" fg " << c.foreground << " bg " << c.background << std::hex << " rgb "
    << c.foregroundRgb << '/' << c.backgroundRgb << std::dec << (c.bold ? " bold" : "")
    << (c.underline ? " underline" : "") << (c.blink ? " blink" : "")
    << (c.reverse ? " reverse" : "");
  return s.str();
}

bool Same(const VtermScreen::Cell& shown, const Expected& want) {
  const VtermScreen::Cell& w = want.look;
  const bool shownBlank = shown.text.empty() || shown.text == " ";
  if (want.glyph.empty() != shownBlank) return false;
  if (!want.glyph.empty() && shown.text != want.glyph) return false;
  const bool colours = shown.background == w.background &&
                       (w.background != -2 || shown.backgroundRgb == w.backgroundRgb);
  if (!colours || shown.underline != w.underline || shown.reverse != w.reverse) return false;
  if (want.glyph.empty()) return true;
  return shown.foreground == w.foreground &&
         (w.foreground != -2 || shown.foregroundRgb == w.foregroundRgb) && shown.bold == w.bold &&
         shown.blink == w.blink;
}

}  // namespace

::testing::AssertionResult ShowsPage(const VtermScreen& screen, const PageView& view) {
  const int top = view.originRow - 1, left = view.originColumn - 1;
  for (int row = 0; row < view.size.rows; ++row) {
    for (int column = 0; column < view.size.columns; ++column) {
      const VtermScreen::Cell shown = screen.cell(row, column);
      const int pageRow = row - top, pageColumn = column - left;
      const bool onPage = pageRow >= 0 && pageRow < platform::kRows && pageColumn >= 0 &&
                          pageColumn < platform::kColumns;
      if (!onPage) {
        if (shown.text.empty() && shown.background == -1) continue;
        return ::testing::AssertionFailure()
               << "margin cell " << row << "," << column << " shows " << Describe(shown);
      }
      const int cell = platform::CellIndex(pageRow + 1, pageColumn + 1);
      const std::uint16_t value =
          view.overlay.shown(cell, platform::CellAt(view.page, cell)).word();
      Expected want = Expect(value, view.style);
      if (Same(shown, want)) continue;
      want.look.text = want.glyph;
      return ::testing::AssertionFailure()
             << "page cell " << pageRow + 1 << "," << pageColumn + 1 << " (value " << std::hex
             << value << std::dec << ") shows " << Describe(shown) << ", should show "
             << Describe(want.look);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vxk::testing
