// The page drawn as the VGA draws text mode 3, with glyphs made here so that
// every pixel is known: 9-pixel cells and the ninth-column rule, the palette
// with bit 7 as blink, the blink's timing, the mouse cursor through the
// driver's masks, and the character set taken from a font.

#include "platform/vga/text_mode.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/vga/psf_fixtures.h"

namespace vxk::platform::vga {
namespace {

constexpr std::uint8_t kBlack = 0, kBlue = 1, kBrown = 6, kLightGrey = 7, kLightBlue = 9,
                       kYellow = 14, kWhite = 15;

// Every glyph's row y is the byte `rows[y % rows.size()]`.
CharacterSet Glyphs(std::vector<std::uint8_t> rows) {
  std::array<CharacterSet::Glyph, 256> glyphs{};
  for (auto& glyph : glyphs)
    for (int y = 0; y < kGlyphHeight; ++y)
      glyph[static_cast<std::size_t>(y)] = rows[static_cast<std::size_t>(y) % rows.size()];
  return CharacterSet(glyphs);
}

void Put(TextPage& page, int row, int column, std::uint8_t character, std::uint8_t attribute) {
  const auto at = static_cast<std::size_t>(((row - 1) * kColumns + column - 1) * 2);
  page[at] = character;
  page[at + 1] = attribute;
}

// One row of pixels of a cell, all nine columns.
std::vector<std::uint8_t> CellRow(const IndexedImage& image, int row, int column, int y) {
  std::vector<std::uint8_t> pixels;
  for (int x = 0; x < kCellWidth; ++x)
    pixels.push_back(image.at((column - 1) * kCellWidth + x, (row - 1) * kGlyphHeight + y));
  return pixels;
}

std::vector<std::uint8_t> Pixels(std::initializer_list<std::uint8_t> colours) {
  return colours;
}

TEST(TextMode, CellsAreNinePixelsWideAndOnlyLineDrawingFillsTheNinth) {
  // Every glyph: the left pixel and the right pixel set.
  const CharacterSet glyphs = Glyphs({0x81});
  struct Case {
    std::uint8_t code;
    bool ninthRepeatsEighth;
  };
  const Case cases[] = {{'A', false}, {0xB3, false}, {0xBF, false}, {0xC0, true},
                        {0xC4, true}, {0xDB, true},  {0xDF, true},  {0xE0, false}};
  TextPage page{};
  int column = 1;
  for (const Case& c : cases) Put(page, 2, column++, c.code, 0x1E);  // yellow on blue
  const IndexedImage image = DrawTextPage(page, {}, glyphs);
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 400);
  column = 1;
  for (const Case& c : cases) {
    const std::uint8_t ninth = c.ninthRepeatsEighth ? kYellow : kBlue;
    EXPECT_EQ(CellRow(image, 2, column++, 5),
              Pixels({kYellow, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kYellow, ninth}))
        << "code " << std::hex << int(c.code);
  }
}

TEST(TextMode, GlyphRowsAndColoursLandInTheirCell) {
  // Row y of every glyph is y itself: row 3 is ......XX.
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < kGlyphHeight; ++y) rows.push_back(static_cast<std::uint8_t>(y));
  TextPage page{};
  Put(page, 25, 80, 'x', 0x7E);  // yellow on light grey, the last cell
  const IndexedImage image = DrawTextPage(page, {}, Glyphs(rows));
  EXPECT_EQ(CellRow(image, 25, 80, 3),
            Pixels({kLightGrey, kLightGrey, kLightGrey, kLightGrey, kLightGrey, kLightGrey, kYellow,
                    kYellow, kLightGrey}));
  EXPECT_EQ(image.at(719, 399), kLightGrey);
  // The cell starts at x = 79 * 9; its row 15 is ....XXXX.
  EXPECT_EQ(image.at(714, 399), kLightGrey);
  EXPECT_EQ(image.at(715, 399), kYellow);
  EXPECT_EQ(image.at(710, 399), kBlack) << "the cell before is black on black";
}

TEST(TextMode, BitSevenBlinksTheCharacterAndNeverBrightensTheBackground) {
  const CharacterSet glyphs = Glyphs({0xF0});
  TextPage page{};
  Put(page, 1, 1, 'A', 0x9F);  // white on blue, blinking
  Put(page, 1, 2, 'A', 0x1F);  // white on blue, steady
  const auto shown = Pixels({kWhite, kWhite, kWhite, kWhite, kBlue, kBlue, kBlue, kBlue, kBlue});
  const auto blank = std::vector<std::uint8_t>(9, kBlue);

  const IndexedImage on = DrawTextPage(page, {}, glyphs, true);
  const IndexedImage off = DrawTextPage(page, {}, glyphs, false);
  EXPECT_EQ(CellRow(on, 1, 1, 0), shown);
  EXPECT_EQ(CellRow(off, 1, 1, 0), blank) << "the background stands in for the character";
  EXPECT_EQ(CellRow(on, 1, 2, 0), shown);
  EXPECT_EQ(CellRow(off, 1, 2, 0), shown) << "steady cells do not blink";
  EXPECT_TRUE(AnyCellBlinks(page, {}));
  Put(page, 1, 1, 'A', 0x1F);
  EXPECT_FALSE(AnyCellBlinks(page, {}));
}

TEST(TextMode, BlinksEverySixteenFramesAtSeventyASecondStartingShown) {
  EXPECT_NEAR(kFramesPerSecond, 70.087, 0.001);
  EXPECT_NEAR(kBlinkPhaseMillis, 228.29, 0.01);
  struct Case {
    std::uint64_t millis;
    bool shown;
    std::uint64_t untilChange;
  };
  const Case cases[] = {
      {0, true, 229}, {228, true, 1}, {229, false, 228}, {456, false, 1}, {457, true, 228},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlinkShown(c.millis), c.shown) << c.millis << " ms";
    EXPECT_EQ(UntilBlinkChange(c.millis), c.untilChange) << c.millis << " ms";
  }
}

TEST(TextMode, TheMouseCursorShowsThroughTheDriversMasks) {
  const CharacterSet glyphs = Glyphs({0x80});  // the left pixel only
  TextPage page{};
  Put(page, 11, 22, 'A', 0x1F);
  MouseDriver::CursorOverlay cursor;
  cursor.cellIndex = 10 * 80 + 21;
  cursor.screenMask = 0x0000;
  cursor.cursorMask = 0x791E;  // character 1Eh, light blue on light grey
  cursor.visible = false;
  EXPECT_EQ(DrawTextPage(page, cursor, glyphs), DrawTextPage(page, {}, glyphs)) << "hidden";

  cursor.visible = true;
  const IndexedImage arrow = DrawTextPage(page, cursor, glyphs);
  EXPECT_EQ(CellRow(arrow, 11, 22, 0),
            Pixels({kLightBlue, kLightGrey, kLightGrey, kLightGrey, kLightGrey, kLightGrey,
                    kLightGrey, kLightGrey, kLightGrey}));
  EXPECT_EQ(CellRow(arrow, 11, 21, 0), CellRow(DrawTextPage(page, {}, glyphs), 11, 21, 0));

  // The driver's default masks keep the character and swap its colours,
  // without their bright and blink bits: white on blue turns black on brown.
  cursor.screenMask = MouseDriver::kDefaultScreenMask;
  cursor.cursorMask = MouseDriver::kDefaultCursorMask;
  EXPECT_EQ(CellRow(DrawTextPage(page, cursor, glyphs), 11, 22, 0),
            Pixels({kBlack, kBrown, kBrown, kBrown, kBrown, kBrown, kBrown, kBrown, kBrown}));

  // A cursor mask with bit 15 makes the cell under the cursor blink.
  cursor.cursorMask = 0x8000;
  EXPECT_TRUE(AnyCellBlinks(page, cursor));
  cursor.visible = false;
  EXPECT_FALSE(AnyCellBlinks(page, cursor));
}

// 256 glyphs of 8 x 16, glyph g's rows all g; the table names only '?' and
// 'A', so that every other character must fall back on the '?'.
Bytes Psf1With16Rows() {
  Bytes font = {0x36, 0x04, 0x02, 16};
  for (int g = 0; g < 256; ++g) font.insert(font.end(), 16, static_cast<std::uint8_t>(g));
  for (int g = 0; g < 256; ++g) {
    if (g == '?' || g == 'A') font.insert(font.end(), {static_cast<std::uint8_t>(g), 0x00});
    font.insert(font.end(), {0xFF, 0xFF});
  }
  return font;
}

TEST(CharacterSet, TakesEachCodePageCharacterFromTheFontOrShowsItsQuestionMark) {
  const CharacterSet glyphs = CharacterSet::FromFont(PsfFont::Parse(Psf1With16Rows()));
  EXPECT_EQ(glyphs.row('A', 0), 'A');
  EXPECT_EQ(glyphs.row('A', 15), 'A');
  EXPECT_EQ(glyphs.row('B', 7), '?');
  EXPECT_EQ(glyphs.row(0xDB, 7), '?');
}

TEST(CharacterSet, RefusesFontsOfAnotherSize) {
  EXPECT_THROW(CharacterSet::FromFont(PsfFont::Parse(Psf1Fixture())), FontError) << "8 x 2";
  EXPECT_THROW(CharacterSet::FromFont(PsfFont::Parse(Psf2Fixture())), FontError) << "10 x 3";
}

}  // namespace
}  // namespace vxk::platform::vga
