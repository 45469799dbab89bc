// Random sequences of pages drawn through the renderer into libvterm, an
// independent terminal emulator: after every frame the emulator must show
// the page exactly, whatever came before (windows, single cells, the mouse
// cursor, resizes to too small and back, palette and glyph switches).

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/hosts/terminal/renderer.h"
#include "platform/page_cell.h"
#include "vterm_page_check.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::PageView;
using testing::ShowsPage;
using testing::VtermScreen;
using Overlay = MouseDriver::CursorOverlay;

constexpr TerminalSize kSizes[] = {{25, 80}, {25, 80}, {30, 100}, {26, 81}, {41, 120},
                                   {24, 80}, {25, 79}, {10, 20},  {3, 12}};
constexpr Palette kPalettes[] = {Palette::Vga, Palette::Xterm256, Palette::Sixteen, Palette::Linux,
                                 Palette::Mono};

// Mostly what the demonstration draws: blanks, frame lines, shades, text.
constexpr std::uint8_t kCharacters[] = {' ',  ' ',  ' ',  0x00, 0xFF, 'A',  'z',  '7',  0xB0, 0xB1,
                                        0xB2, 0xDB, 0xDC, 0xC9, 0xCD, 0xBB, 0xBA, 0xC4, 0xB3, 0x10,
                                        0x1E, 0x7F, 0x81, 0xE1, 0xFE, 0x01, 0x0D, '-',  '.',  '|'};

class PageChanges {
 public:
  explicit PageChanges(unsigned seed) : random_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::uint8_t character() { return kCharacters[below(sizeof kCharacters)]; }
  // Attributes come from a handful per run, as on a real screen, so that
  // runs of the same colours (and erasable blanks) come up often.
  std::uint8_t attribute() {
    if (below(4) == 0) return static_cast<std::uint8_t>(below(256));
    constexpr std::uint8_t kCommon[] = {0x1F, 0x17, 0x1E, 0x70, 0x07, 0x4F, 0x00, 0x08, 0x01, 0x88};
    return kCommon[below(sizeof kCommon)];
  }

  void change(TextPage& page) {
    switch (below(10)) {
      case 0:
        for (auto& byte : page) byte = static_cast<std::uint8_t>(below(256));
        break;
      case 1:
      case 2:
      case 3: {  // a window
        const int top = below(kRows), left = below(kColumns);
        const int bottom = top + below(kRows - top);
        // Often up against the right edge, where the terminal's cursor
        // stops or waits to wrap.
        const int right = below(3) == 0 ? kColumns - 1 : left + below(kColumns - left);
        const std::uint8_t c = character(), a = attribute();
        for (int r = top; r <= bottom; ++r) {
          for (int col = left; col <= right; ++col) put(page, r, col, c, a);
        }
        break;
      }
      case 4:
      case 5:
      case 6: {  // a line of text
        const int row = below(kRows), left = below(kColumns);
        const std::uint8_t a = attribute();
        for (int col = left; col < std::min(kColumns, left + below(30) + 1); ++col) {
          put(page, row, col, character(), a);
        }
        break;
      }
      case 7:
      case 8:  // scattered cells
        for (int n = below(8) + 1; n > 0; --n) {
          put(page, below(kRows), below(kColumns), character(), attribute());
        }
        break;
      default:  // the page as it was; perhaps the mouse cursor moved
        break;
    }
  }

  Overlay overlay() {
    if (below(3) == 0) return Overlay{};
    Overlay o{true, below(kCells)};
    if (below(2) == 0) {
      o.screenMask = static_cast<std::uint16_t>(below(0x10000));
      o.cursorMask = static_cast<std::uint16_t>(below(0x10000));
    }
    return o;
  }

 private:
  // Rows and columns from 0, as the random numbers come.
  static void put(TextPage& page, int row, int column, std::uint8_t c, std::uint8_t a) {
    SetCell(page, row + 1, column + 1, {c, a});
  }
  std::mt19937 random_;
};

// Whether any SGR in `bytes` sets a colour (30-49, 90-107, 38;2 and 48;2
// included), which a monochrome display must never be sent.
bool SetsAColour(std::string_view bytes) {
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) {
      ++end;
    }
    if (end == bytes.size() || bytes[end] != 'm') continue;
    std::size_t from = at + 2;
    while (from < end) {
      std::size_t to = bytes.find(';', from);
      if (to == std::string_view::npos || to > end) to = end;
      const int n = to > from ? std::stoi(std::string(bytes.substr(from, to - from))) : 0;
      if ((n >= 30 && n <= 49) || (n >= 90 && n <= 107)) return true;
      from = to + 1;
    }
  }
  return false;
}

// Seeds, each run once with the terminal's autowrap on (libvterm's default,
// the strictest case for the page's last column) and once with it off, as
// the terminal session sets it; the later ones with REP, of ASCII glyphs
// alone or of both kinds (libvterm repeats both).
class RendererOnVterm : public ::testing::TestWithParam<unsigned> {};

TEST_P(RendererOnVterm, EveryFrameShowsThePageExactly) {
  const unsigned seed = GetParam();
  PageChanges changes(seed);
  TerminalSize size{};
  VtermScreen terminal(size.rows, size.columns);
  if (seed % 2 == 1) terminal.write("\x1b[?7l");
  Renderer renderer;
  if (seed > 8) renderer.allowRepeat({true, seed % 4 < 2});
  TextPage page{};
  for (int frame = 0; frame < 160; ++frame) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", frame " + std::to_string(frame));
    const int event = changes.below(40);
    if (event == 0) {
      size = kSizes[changes.below(sizeof kSizes / sizeof kSizes[0])];
      terminal.resize(size.rows, size.columns);
      renderer.resize(size);
    } else if (event == 1) {
      renderer.setStyle({kPalettes[changes.below(5)], changes.below(3) == 0});
    } else if (event == 2) {
      // Another program had the terminal: colours, text, and a scrolling
      // region, insert mode and new-line mode left set.
      terminal.write("\x1b[0;41m\x1b[5;5Hgarbage from another program\x1b[3;9r\x1b[4h\x1b[20h");
      renderer.invalidate();
    }
    changes.change(page);
    const Overlay overlay = changes.overlay();
    const std::string bytes(renderer.frame(page, overlay));
    terminal.write(bytes);
    if (renderer.style().palette == Palette::Mono) {
      ASSERT_FALSE(SetsAColour(bytes)) << bytes;
    }
    if (renderer.style().ascii) {
      for (char byte : bytes) ASSERT_LT(static_cast<unsigned char>(byte), 0x80u);
    }
    if (renderer.tooSmall()) {
      const std::string middle = terminal.text(size.rows / 2, 0, size.columns);
      EXPECT_NE(middle.find(std::to_string(size.columns) + " x " + std::to_string(size.rows)) ==
                    std::string::npos,
                size.columns >= 30)
          << middle;
      continue;
    }
    ASSERT_TRUE(ShowsPage(terminal, PageView{page, overlay, renderer.style(), size,
                                             renderer.originRow(), renderer.originColumn()}));
    ASSERT_EQ(renderer.frame(page, overlay), "") << "a second frame of the same page is empty";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RendererOnVterm, ::testing::Range(1u, 17u));

}  // namespace
}  // namespace vxk::platform::terminal
