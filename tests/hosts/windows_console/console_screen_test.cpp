#include "platform/hosts/windows_console/console_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/hosts/windows_console/colour_table.h"
#include "platform/page_cell.h"

namespace vxk::platform::console {
namespace {

class ConsoleScreenTest : public ::testing::Test {
 protected:
  void put(int row, int column, std::uint8_t character, std::uint8_t attribute) {
    SetCell(page, row, column, {character, attribute});
  }
  const ConsoleUpdate& frame() { return screen.frame(page, overlay); }
  // The text of the update's cells, as ASCII.
  static std::string Text(const ConsoleUpdate& update) {
    std::string text;
    for (const ConsoleCell& cell : update.cells) text += static_cast<char>(cell.glyph);
    return text;
  }

  TextPage page{};
  MouseDriver::CursorOverlay overlay;
  ConsoleScreen screen;
};

TEST_F(ConsoleScreenTest, TheFirstFrameClearsTheWindowAndWritesTheWholePage) {
  put(1, 1, 'A', 0x1E);
  const ConsoleUpdate& update = frame();
  EXPECT_TRUE(update.clear);
  EXPECT_EQ(update.rect, (ConsoleRect{0, 0, 79, 24}));
  ASSERT_EQ(update.cells.size(), static_cast<std::size_t>(kCells));
  EXPECT_EQ(update.cells[0], (ConsoleCell{u'A', 0x1E}));
  EXPECT_TRUE(frame().empty()) << "nothing changed since";
}

TEST_F(ConsoleScreenTest, GlyphsComeFromCodePage437AndTheAttributeByteStaysWhole) {
  put(1, 1, 0x01, 0x07);  // the smiling face, not a control code
  put(1, 2, 0xDB, 0x4E);  // a full block
  put(1, 3, 0x00, 0x9F);  // a blank; bit 7 shows as a bright background
  put(1, 4, 0xFF, 0x70);  // the other blank
  const ConsoleUpdate& update = frame();
  EXPECT_EQ(update.cells[0], (ConsoleCell{u'\u263a', 0x07}));
  EXPECT_EQ(update.cells[1], (ConsoleCell{u'\u2588', 0x4E}));
  EXPECT_EQ(update.cells[2], (ConsoleCell{u' ', 0x9F}));
  EXPECT_EQ(update.cells[3], (ConsoleCell{u'\u00a0', 0x70}));
}

TEST_F(ConsoleScreenTest, WithAsciiGlyphsFramesAndBlocksTakeTheirNearestShapes) {
  ConsoleScreen ascii(true);
  put(1, 1, 0xC9, 0x1F);  // a double frame's corner
  put(1, 2, 0xDB, 0x1F);
  const ConsoleUpdate& update = ascii.frame(page, overlay);
  EXPECT_EQ(update.cells[0], (ConsoleCell{u'+', 0x1F}));
  EXPECT_EQ(update.cells[1], (ConsoleCell{u'#', 0x1F}));
}

TEST_F(ConsoleScreenTest, OnlyTheRectangleAroundTheChangedCellsIsWritten) {
  frame();
  put(3, 10, 'x', 0x07);
  const ConsoleUpdate& one = frame();
  EXPECT_FALSE(one.clear);
  EXPECT_EQ(one.rect, (ConsoleRect{9, 2, 9, 2}));
  EXPECT_EQ(Text(one), "x");

  put(5, 4, 'y', 0x07);
  put(4, 12, 'z', 0x07);
  const ConsoleUpdate& two = frame();
  EXPECT_EQ(two.rect, (ConsoleRect{3, 3, 11, 4}));
  ASSERT_EQ(two.cells.size(), 18u);
  EXPECT_EQ(two.cells[8].glyph, u'z');  // row 4, column 12
  EXPECT_EQ(two.cells[9].glyph, u'y');  // row 5, column 4

  put(4, 12, 'z', 0x17);  // the attribute alone changes
  EXPECT_EQ(frame().rect, (ConsoleRect{11, 3, 11, 3}));
}

TEST_F(ConsoleScreenTest, TheMouseCursorIsDrawnOverThePageWithItsMasks) {
  put(2, 3, 'A', 0x1E);
  frame();
  overlay = {true, 1 * kColumns + 2, 0x77FF, 0x7700};
  const ConsoleUpdate& shown = frame();
  EXPECT_EQ(shown.rect, (ConsoleRect{2, 1, 2, 1}));
  EXPECT_EQ(shown.cells[0], (ConsoleCell{u'A', 0x61}));  // (1E41 AND 77FF) XOR 7700
  overlay.visible = false;
  EXPECT_EQ(frame().cells.at(0), (ConsoleCell{u'A', 0x1E}));
}

TEST_F(ConsoleScreenTest, ALargerWindowShowsThePageInItsMiddleAndThePointerFollows) {
  screen.resize(120, 40);
  put(1, 1, 'A', 0x1E);
  const ConsoleUpdate& update = frame();
  EXPECT_TRUE(update.clear) << "the margins are cleared";
  EXPECT_EQ(update.rect, (ConsoleRect{20, 7, 99, 31}));
  EXPECT_EQ(screen.pageCell(20, 7), std::make_pair(1, 1));
  EXPECT_EQ(screen.pageCell(99, 31), std::make_pair(25, 80));
  // Beside the page: the nearest page cell.
  EXPECT_EQ(screen.pageCell(0, 0), std::make_pair(1, 1));
  EXPECT_EQ(screen.pageCell(119, 20), std::make_pair(14, 80));
  put(2, 2, 'B', 0x1E);
  EXPECT_EQ(frame().rect, (ConsoleRect{21, 8, 21, 8}));
}

TEST_F(ConsoleScreenTest, ATooSmallWindowShowsTheNoticeOnceAndThePageWhenLargeEnough) {
  screen.resize(60, 20);
  const ConsoleUpdate& notice = frame();
  EXPECT_TRUE(notice.clear);
  EXPECT_EQ(Text(notice), "Needs 80 x 25; this is 60 x 20");
  EXPECT_EQ(notice.rect, (ConsoleRect{15, 10, 44, 10}));
  EXPECT_EQ(notice.cells[0].attribute, ConsoleCell::kPlainAttribute);
  put(1, 1, 'A', 0x1E);
  EXPECT_TRUE(frame().empty()) << "the page changes underneath, the notice stays";
  EXPECT_EQ(screen.pageCell(59, 19), std::make_pair(20, 60));

  screen.resize(10, 3);
  EXPECT_EQ(Text(frame()), "Needs 80 x");

  screen.resize(80, 25);
  const ConsoleUpdate& back = frame();
  EXPECT_TRUE(back.clear);
  EXPECT_EQ(back.rect, (ConsoleRect{0, 0, 79, 24}));
  EXPECT_EQ(back.cells[0], (ConsoleCell{u'A', 0x1E}));
}

TEST(ConsoleColours, TheColourTableIsTheVgasInTheConsolesByteOrder) {
  const auto table = VgaColourTable();
  EXPECT_EQ(table[0], 0x000000u);
  EXPECT_EQ(table[1], 0xAA0000u);  // blue: COLORREF is 0x00BBGGRR
  EXPECT_EQ(table[6], 0x0055AAu);  // brown, not dark yellow
  EXPECT_EQ(table[12], 0x5555FFu);
  EXPECT_EQ(table[15], 0xFFFFFFu);
}

}  // namespace
}  // namespace vxk::platform::console
