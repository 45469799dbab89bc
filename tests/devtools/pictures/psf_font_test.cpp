// The console font reader, on small fonts made here: both formats, glyphs
// wider than a byte, the Unicode tables with their sequences, compressed
// files, and the damaged fonts it must refuse rather than read out of bounds.

#include "pictures/psf_font.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vxk::pictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Three glyphs 10 pixels wide (two bytes a row) and 3 high; glyph g has row
// y filled with the byte pair (g, y | 0x40). The table gives glyph 1 'A' and
// U+2588, glyph 2 only a sequence (e + combining acute), glyph 0 nothing.
Bytes Psf2Fixture(std::uint32_t width = 10, std::uint32_t glyphSize = 6) {
  Bytes font = {0x72, 0xB5, 0x4A, 0x86};
  Put32(font, 0);   // version
  Put32(font, 32);  // header size
  Put32(font, 1);   // has a Unicode table
  Put32(font, 3);   // glyphs
  Put32(font, glyphSize);
  Put32(font, 3);  // height
  Put32(font, width);
  for (std::uint8_t g = 0; g < 3; ++g) {
    for (std::uint8_t y = 0; y < 3; ++y)
      font.insert(font.end(), {g, static_cast<std::uint8_t>(y | 0x40)});
  }
  font.insert(font.end(), {0xFF});                         // glyph 0
  font.insert(font.end(), {'A', 0xE2, 0x96, 0x88, 0xFF});  // glyph 1: A, U+2588
  font.insert(font.end(), {0xFE, 'e', 0xCC, 0x81, 0xFF});  // glyph 2: a sequence only
  return font;
}

// 256 glyphs of 2 rows, glyph g's rows both g; the table gives glyph 0x41 'A'
// and U+0391, then a sequence, and glyph 0xDB U+2588.
Bytes Psf1Fixture() {
  Bytes font = {0x36, 0x04, 0x06, 2};  // table with sequences, 256 glyphs, 2 rows
  for (int g = 0; g < 256; ++g)
    font.insert(font.end(), {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g)});
  for (int g = 0; g < 256; ++g) {
    if (g == 0x41)
      font.insert(font.end(), {0x41, 0x00, 0x91, 0x03, 0xFE, 0xFF, 0x42, 0x00, 0x01, 0x03});
    if (g == 0xDB) font.insert(font.end(), {0x88, 0x25});
    font.insert(font.end(), {0xFF, 0xFF});
  }
  return font;
}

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

Bytes Gzip(const Bytes& data) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out(deflateBound(&stream, data.size()) + 32);
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

class FontFile : public ::testing::Test {
 protected:
  std::string write(const Bytes& bytes) {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path_.string();
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() /
      ("vxk-font-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(FontFile, ReadsFontsCompressedOrNot) {
  for (const Bytes& file : {Psf2Fixture(), Gzip(Psf2Fixture())}) {
    const PsfFont font = LoadFontFile(write(file));
    EXPECT_EQ(font.glyphOf(U'\u2588'), 1u);
    EXPECT_TRUE(font.pixel(2, 9, 1));
  }
}

TEST_F(FontFile, NamesTheFileItCannotRead) {
  Bytes cutShort = Gzip(Psf2Fixture());
  cutShort.resize(cutShort.size() / 2);
  Bytes notGzip = {0x1F, 0x8B, 0x08, 0x00, 0x01, 0x02};
  for (const Bytes& file : {cutShort, notGzip, Gzip({'n', 'o', 'p', 'e'})}) {
    const std::string path = write(file);
    try {
      LoadFontFile(path);
      ADD_FAILURE() << "read a damaged font";
    } catch (const FontError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(LoadFontFile(path_.string() + "-missing"), FontError);
}

}  // namespace
}  // namespace vxk::pictures
