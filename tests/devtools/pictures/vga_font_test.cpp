// The pictures' glyphs: the real IBM VGA font that console-data ships, its
// characters found by their code page 437 meaning.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "pictures/font_file.h"
#include "platform/cp437.h"
#include "platform/vga/text_mode.h"

namespace vxk::pictures {
namespace {

using platform::vga::CharacterSet;

class VgaFont : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(VXK_PICTURES_FONT))
        << VXK_PICTURES_FONT << " is missing: scripts/install-deps.sh installs it";
    font_ = std::make_unique<PsfFont>(LoadFontFile(VXK_PICTURES_FONT));
  }
  std::unique_ptr<PsfFont> font_;
};

TEST_F(VgaFont, DrawsTheVgasLetterA) {
  const CharacterSet glyphs = CharacterSet::FromFont(*font_);
  // Blank top rows, a point at the top, the bar across row 7.
  EXPECT_EQ(glyphs.row('A', 0), 0x00);
  EXPECT_EQ(glyphs.row('A', 2), 0x10);
  EXPECT_EQ(glyphs.row('A', 7), 0xFE);
}

TEST_F(VgaFont, CharactersShowTheirCodePageGlyphs) {
  const CharacterSet glyphs = CharacterSet::FromFont(*font_);
  // Box drawing, a half block, a smiley, an arrow and a shade.
  for (const std::uint8_t code : {0xC9, 0xDD, 0x01, 0x1E, 0xB1}) {
    const auto glyph = font_->glyphOf(platform::Cp437ToUnicode(code));
    ASSERT_TRUE(glyph) << "code " << int(code);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ((glyphs.row(code, y) >> (7 - x)) & 1, font_->pixel(*glyph, x, y) ? 1 : 0)
            << "code " << int(code) << ", pixel " << x << "," << y;
  }
}

}  // namespace
}  // namespace vxk::pictures
