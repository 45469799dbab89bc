// The renderer's frames as an independent terminal emulator shows them.

#include "platform/hosts/terminal/renderer.h"

#include <gtest/gtest.h>

#include "platform/page_cell.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::VtermScreen;
using Overlay = MouseDriver::CursorOverlay;

constexpr Overlay kNoCursor{};

class RendererTest : public ::testing::Test {
 protected:
  void put(int row, int column, std::uint8_t character, std::uint8_t attribute) {
    SetCell(page, row, column, {character, attribute});
  }
  // Renders onto a terminal of the renderer's size and returns the bytes.
  std::string show(const Overlay& overlay = kNoCursor) {
    std::string bytes(renderer.frame(page, overlay));
    terminal.write(bytes);
    return bytes;
  }

  TextPage page = BlankPage();
  Renderer renderer;
  VtermScreen terminal{kRows, kColumns};

 private:
  static TextPage BlankPage() {
    TextPage p{};
    FillPage(p, kBlankCell);
    return p;
  }
};

TEST_F(RendererTest, AttributesBecomeTheSixteenColoursAndBlink) {
  struct Colour {
    std::uint8_t attribute;
    int foreground, background;  // terminal palette indexes
    bool blink;
  };
  const Colour colours[] = {
      {0x07, 7, 0, false},   // light grey on black
      {0x1E, 11, 4, false},  // yellow on blue: a bright colour of its own
      {0x4F, 15, 1, false},  // bright white on red
      {0x70, 0, 7, false},   // black on light grey
      {0x08, 8, 0, false},   // dark grey
      {0x26, 3, 2, false},   // brown on green
      {0x35, 5, 6, false},   // magenta on cyan
      {0x6A, 10, 3, false},  // light green on brown
      {0x59, 12, 5, false},  // light blue on magenta
      {0x8C, 9, 0, true},    // blinking light red on black
      {0xF3, 6, 7, true},    // blinking cyan on light grey
  };
  int column = 1;
  for (const Colour& c : colours) put(1, column++, 'x', c.attribute);
  show();
  column = 0;
  for (const Colour& c : colours) {
    const VtermScreen::Cell cell = terminal.cell(0, column++);
    EXPECT_EQ(cell.foreground, c.foreground) << "attribute " << int(c.attribute);
    EXPECT_EQ(cell.background, c.background) << "attribute " << int(c.attribute);
    EXPECT_EQ(cell.blink, c.blink) << "attribute " << int(c.attribute);
    EXPECT_FALSE(cell.bold) << "attribute " << int(c.attribute);
  }
}

TEST_F(RendererTest, CharactersShowAsTheirCodePageGlyphs) {
  const std::uint8_t codes[] = {0x00, 0x01, 0x03, 0x7F, 0xB0, 0xC9, 0xCD, 0xDB, 0xFF, 'A'};
  int column = 1;
  for (std::uint8_t code : codes) put(5, column++, code, 0x1F);
  show();
  // 0 and 255 are blanks on the PC; a plain space draws them.
  EXPECT_EQ(terminal.text(4, 0, 10), "\u0020☺♥⌂░╔═█\u0020A");
}

TEST_F(RendererTest, LastCellOfThePageDoesNotScroll) {
  put(1, 1, 'A', 0x07);
  put(25, 79, 'Y', 0x07);
  put(25, 80, 'Z', 0x07);
  put(24, 80, 'W', 0x07);
  show();
  EXPECT_EQ(terminal.cell(0, 0).text, "A");
  EXPECT_EQ(terminal.text(24, 78, 2), "YZ");
  EXPECT_EQ(terminal.cell(23, 79).text, "W");
}

TEST_F(RendererTest, SendsOnlyWhatChanged) {
  put(3, 3, 'a', 0x1E);
  show();
  EXPECT_EQ(show(), "") << "an unchanged page sends nothing";

  put(3, 3, 'b', 0x1E);
  put(20, 70, 'c', 0x4F);
  const std::string update = show();
  EXPECT_LT(update.size(), 40u) << "only two cells: " << update;
  EXPECT_EQ(terminal.cell(2, 2).text, "b");
  EXPECT_EQ(terminal.cell(19, 69).text, "c");
  EXPECT_EQ(terminal.cell(19, 69).background, 1);
  EXPECT_EQ(show(), "");
}

TEST_F(RendererTest, MouseCursorIsDrawnOverThePageWithItsMasks) {
  struct Shape {
    std::uint16_t screenMask, cursorMask;
    const char* glyph;
    int foreground, background;
  };
  const Shape shapes[] = {
      // The driver's default: the cell's character in inverted colours.
      {0x77FF, 0x7700, "A", 4, 3},  // 1E41h AND 77FFh XOR 7700h = 6141h: blue on brown
      // A screen mask of 0: exactly the cursor mask, whatever the cell holds.
      {0x0000, 0x791E, "▲", 12, 7},  // light blue on light grey
  };
  put(10, 20, 'A', 0x1E);
  for (const Shape& s : shapes) {
    show(Overlay{true, CellIndex(10, 20), s.screenMask, s.cursorMask});
    const VtermScreen::Cell cell = terminal.cell(9, 19);
    EXPECT_EQ(cell.text, s.glyph) << std::hex << s.cursorMask;
    EXPECT_EQ(cell.foreground, s.foreground) << std::hex << s.cursorMask;
    EXPECT_EQ(cell.background, s.background) << std::hex << s.cursorMask;
  }
  EXPECT_EQ(CellAt(page, 10, 20).character, 'A') << "the page itself is untouched";

  show(Overlay{true, CellIndex(10, 21), 0x0000, 0x791E});  // moved one cell right
  EXPECT_EQ(terminal.cell(9, 19).text, "A");
  EXPECT_EQ(terminal.cell(9, 19).foreground, 11);
  EXPECT_EQ(terminal.cell(9, 20).text, "▲");

  show(kNoCursor);  // hidden
  EXPECT_EQ(terminal.cell(9, 20).text, " ");
  EXPECT_EQ(terminal.cell(9, 20).background, 0);
}

TEST(RendererLayout, PageIsCentredInALargerTerminal) {
  struct Layout {
    TerminalSize size;
    int originRow, originColumn;
  };
  const Layout layouts[] = {
      {{25, 80}, 1, 1},
      {{30, 100}, 3, 11},
      {{26, 81}, 1, 1},
      {{50, 200}, 13, 61},
  };
  for (const Layout& l : layouts) {
    Renderer renderer;
    renderer.resize(l.size);
    TextPage page{};
    SetCell(page, 1, 1, {'T', 0x1E});
    SetCell(page, kRows, kColumns, {'E', 0x1E});
    VtermScreen terminal(l.size.rows, l.size.columns);
    terminal.write(renderer.frame(page, kNoCursor));
    const int top = l.originRow - 1, left = l.originColumn - 1;
    const std::string where = std::to_string(l.size.rows) + "x" + std::to_string(l.size.columns);
    EXPECT_EQ(terminal.cell(top, left).text, "T") << where;
    EXPECT_EQ(terminal.cell(top + 24, left + 79).text, "E") << where;
    if (top > 0) {
      EXPECT_EQ(terminal.cell(top - 1, left).text, "") << where;
    }
    if (left > 0) {
      EXPECT_EQ(terminal.cell(top, left - 1).text, "") << where;
    }
  }
}

TEST(RendererLayout, SmallTerminalIsToldTheSizeNeededAndItsOwnUntilResized) {
  struct Notice {
    TerminalSize size;
    const char* text;  // centred on the middle row
  };
  const Notice notices[] = {
      {{24, 80}, "This program needs a terminal of at least 80 x 25; this one is 80 x 24."},
      {{25, 79}, "This program needs a terminal of at least 80 x 25; this one is 79 x 25."},
      {{20, 60}, "Needs 80 x 25; this is 60 x 20"},
      {{10, 20}, "Needs 80 x 25"},
      {{3, 8}, "Needs 80"},
  };
  Renderer renderer;
  TextPage page{};
  SetCell(page, 1, 1, {'T', 0x07});
  for (const Notice& n : notices) {
    renderer.resize(n.size);
    VtermScreen terminal(n.size.rows, n.size.columns);
    terminal.write(renderer.frame(page, kNoCursor));
    const std::string text = n.text;
    const int left = (n.size.columns - static_cast<int>(text.size())) / 2;
    EXPECT_EQ(terminal.text(n.size.rows / 2, left, static_cast<int>(text.size())), text);
    EXPECT_EQ(terminal.cell(0, 0).text, "") << "the page is not drawn";
    EXPECT_EQ(renderer.frame(page, kNoCursor), "") << "the notice is not repeated";
  }

  renderer.resize({25, 80});
  VtermScreen terminal(25, 80);
  terminal.write("junk left by the notice");
  terminal.write(renderer.frame(page, kNoCursor));
  EXPECT_EQ(terminal.cell(0, 0).text, "T");
  EXPECT_EQ(terminal.text(0, 1, 10), "          ");
}

// A frame of one cell shows either the old cell or the new one; a frame of
// more could be seen half drawn, unless the terminal holds it back.
TEST_F(RendererTest, FramesOfMoreThanOneCellAreSynchronized) {
  const std::string_view begin = "\x1b[?2026h", end = "\x1b[?2026l";
  const std::string first = show();
  EXPECT_TRUE(first.starts_with(begin) && first.ends_with(end)) << first;
  put(4, 4, 'a', 0x1E);
  const std::string one = show();
  EXPECT_EQ(one.find(begin), std::string::npos) << one;
  put(4, 4, 'b', 0x1E);
  put(9, 9, 'c', 0x1E);
  const std::string two = show();
  EXPECT_TRUE(two.starts_with(begin) && two.ends_with(end)) << two;
}

TEST_F(RendererTest, SendsNothingForAChangeNobodyCanSee) {
  show();
  put(2, 2, ' ', 0x0F);  // light grey on black to white on black: still a blank
  put(2, 3, 0x00, 0x07);
  put(2, 4, 0xFF, 0x87);  // a blinking blank
  EXPECT_EQ(show(), "");
  put(2, 5, ' ', 0x17);  // a new background shows
  EXPECT_NE(show(), "");
  EXPECT_EQ(terminal.cell(1, 4).background, 4);
}

TEST_F(RendererTest, ErasesLongRunsOfBlanksInsteadOfWritingThem) {
  for (int column = 1; column <= 80; ++column) put(12, column, 'x', 0x1E);
  show();
  for (int column = 11; column <= 70; ++column) put(12, column, ' ', 0x40);
  const std::string update = show();
  EXPECT_LT(update.size(), 40u) << "sixty spaces would be more: " << update;
  EXPECT_EQ(terminal.text(11, 9, 62), "x" + std::string(60, ' ') + "x");
  EXPECT_EQ(terminal.cell(11, 40).background, 1);
  EXPECT_EQ(terminal.cell(11, 70).background, 4);
}

}  // namespace
}  // namespace vxk::platform::terminal
