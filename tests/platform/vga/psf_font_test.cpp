// The console font reader, on small fonts made here: both formats, glyphs
// wider than a byte, the Unicode tables with their sequences, and the
// damaged fonts it must refuse rather than read out of bounds.

#include "platform/vga/psf_font.h"

#include <gtest/gtest.h>

#include "platform/vga/psf_fixtures.h"

namespace vxk::platform::vga {
namespace {

TEST(PsfFont, ReadsBothFormatsWithTheirUnicodeTables) {
  const PsfFont two = PsfFont::Parse(Psf2Fixture());
  EXPECT_EQ(two.width(), 10);
  EXPECT_EQ(two.height(), 3);
  EXPECT_EQ(two.glyphCount(), 3u);
  EXPECT_EQ(two.glyphOf(U'A'), 1u);
  EXPECT_EQ(two.glyphOf(U'\u2588'), 1u);
  EXPECT_EQ(two.glyphOf(U'e'), std::nullopt)
      << "a character only in a sequence stands for no glyph";
  EXPECT_EQ(two.glyphOf(U'B'), std::nullopt);
  // Glyph 2, row 1: the bytes 0x02 and 0x41; bits from the left of each byte.
  EXPECT_FALSE(two.pixel(2, 0, 1));
  EXPECT_TRUE(two.pixel(2, 6, 1));
  EXPECT_FALSE(two.pixel(2, 7, 1));
  EXPECT_TRUE(two.pixel(2, 9, 1)) << "0x41's second bit: the tenth pixel, in the row's second byte";
  EXPECT_FALSE(two.pixel(2, 8, 1));

  const PsfFont one = PsfFont::Parse(Psf1Fixture());
  EXPECT_EQ(one.width(), 8);
  EXPECT_EQ(one.height(), 2);
  EXPECT_EQ(one.glyphCount(), 256u);
  EXPECT_EQ(one.glyphOf(U'A'), 0x41u);
  EXPECT_EQ(one.glyphOf(U'\u0391'), 0x41u);
  EXPECT_EQ(one.glyphOf(U'B'), std::nullopt) << "only in a sequence";
  EXPECT_EQ(one.glyphOf(U'\u2588'), 0xDBu) << "the glyphs after a sequence keep their numbers";
  EXPECT_TRUE(one.pixel(0xDB, 0, 1));
  EXPECT_FALSE(one.pixel(0xDB, 2, 0));
}

TEST(PsfFont, WithoutATableGlyphsAreNumberedLikeTheCharacters) {
  Bytes font = Psf1Fixture();
  font[2] = 0x00;
  font.resize(4 + 512);
  const PsfFont plain = PsfFont::Parse(font);
  EXPECT_FALSE(plain.hasUnicodeTable());
  EXPECT_EQ(plain.glyphOf(U'A'), 0x41u);
  EXPECT_EQ(plain.glyphOf(U'\u2588'), std::nullopt);
}

TEST(PsfFont, RefusesWhatIsNotAWholeFont) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes psf1Short = Psf1Fixture();
  psf1Short.resize(4 + 511);
  Bytes psf2Short = Psf2Fixture();
  psf2Short.resize(32 + 17);
  Bytes psf2BigHeader = Psf2Fixture();
  psf2BigHeader[8] = 0xFF;
  psf2BigHeader[11] = 0x7F;
  Bytes psf2ManyGlyphs = Psf2Fixture();
  psf2ManyGlyphs[19] = 0x10;
  const Bytes psf2 = Psf2Fixture();
  Bytes psf1ZeroHeight = Psf1Fixture();
  psf1ZeroHeight[3] = 0;
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"another format", {'P', '4', '\n', '8'}},
      {"a PSF 1 header cut short", {0x36, 0x04, 0x00}},
      {"PSF 1 glyphs cut short", psf1Short},
      {"a PSF 1 font with glyphs of no height", psf1ZeroHeight},
      {"a PSF 2 header cut short", Bytes(psf2.begin(), psf2.begin() + 31)},
      {"PSF 2 glyphs cut short", psf2Short},
      {"a PSF 2 glyph size that does not fit width and height", Psf2Fixture(10, 3)},
      {"a PSF 2 glyph of no width", Psf2Fixture(0, 0)},
      {"a PSF 2 header size beyond the file", psf2BigHeader},
      {"a PSF 2 glyph count beyond reason", psf2ManyGlyphs},
  };
  for (const Case& c : cases) EXPECT_THROW(PsfFont::Parse(c.bytes), FontError) << c.what;
}

}  // namespace
}  // namespace vxk::platform::vga
