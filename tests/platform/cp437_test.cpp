// The code page's glyph table: what the renderer draws and the decoder maps back.

#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace vxk::platform {
namespace {

TEST(Cp437, GlyphsOfTheDisplay) {
  struct Glyph {
    std::uint8_t code;
    char32_t glyph;
  };
  const Glyph glyphs[] = {
      {0x00, U' '}, {0x01, U'☺'},      {0x02, U'☻'}, {0x03, U'♥'}, {0x0F, U'☼'}, {0x10, U'►'},
      {0x1E, U'▲'}, {0x1F, U'▼'},      {0x20, U' '}, {0x41, U'A'}, {0x7E, U'~'}, {0x7F, U'⌂'},
      {0x80, U'Ç'}, {0x9E, U'₧'},      {0xB0, U'░'}, {0xB3, U'│'}, {0xC4, U'─'}, {0xC9, U'╔'},
      {0xCD, U'═'}, {0xDB, U'█'},      {0xDF, U'▀'}, {0xE1, U'ß'}, {0xEE, U'ε'}, {0xF9, U'∙'},
      {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Glyph& g : glyphs) {
    EXPECT_EQ(Cp437ToUnicode(g.code), g.glyph) << "code " << int(g.code);
  }
}

// Every code but the blank 0 has a glyph of its own, so that typed
// characters map back to the code that shows them and nothing is ambiguous.
TEST(Cp437, EveryGlyphMapsBackToItsCode) {
  for (int code = 1; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(c)), c) << "code " << code;
  }
  EXPECT_EQ(UnicodeToCp437(U' '), 32);
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'μ'), 0xE6);  // the Greek mu for the micro sign
}

TEST(Cp437, Utf8OfEachCode) {
  struct Encoding {
    std::uint8_t code;
    std::string_view utf8;
  };
  const Encoding encodings[] = {
      {0x00, " "},        {0x41, "A"},
      {0x82, "\xc3\xa9"}, {0x01, "\xe2\x98\xba"},
      {0xFF, "\xc2\xa0"}, {0xC9, "\xe2\x95\x94"},
  };
  for (const Encoding& e : encodings) {
    EXPECT_EQ(Cp437Utf8(e.code), e.utf8) << "code " << int(e.code);
  }
  EXPECT_EQ(Cp437ToUtf8("\xc9\xcd\xbb"), "╔═╗");
}

TEST(Cp437, AppendUtf8ReplacesInvalidCodePoints) {
  std::string out;
  AppendUtf8(out, U'😀');
  AppendUtf8(out, 0xD800);
  AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\xf0\x9f\x98\x80\xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
}  // namespace vxk::platform
