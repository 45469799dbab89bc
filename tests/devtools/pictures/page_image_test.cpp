// The pictures as a VGA shows the page: glyphs of the real IBM VGA font in
// the standard palette, blink shown steadily, the mouse cursor through the
// driver's masks, and the palette carried into the PNG file.

#include "pictures/page_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "pictures/png_file.h"
#include "platform/cp437.h"
#include "platform/page_cell.h"

namespace vxk::pictures {
namespace {

constexpr std::uint8_t kBlue = 1, kLightGrey = 7, kLightBlue = 9, kYellow = 14, kWhite = 15;

void Put(platform::TextPage& page, int row, int column, std::uint8_t character,
         std::uint8_t attribute) {
  platform::SetCell(page, row, column, {character, attribute});
}

// The colour numbers of one cell of the picture, row by row of pixels.
std::vector<std::uint8_t> CellPixels(const IndexedImage& image, int row, int column) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      pixels.push_back(image.at((column - 1) * 8 + x, (row - 1) * 16 + y));
  return pixels;
}

class VgaPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(VXK_PICTURES_FONT))
        << VXK_PICTURES_FONT << " is missing: scripts/install-deps.sh installs it";
    font_ = std::make_unique<PsfFont>(LoadFontFile(VXK_PICTURES_FONT));
    page_.fill(0);
  }
  IndexedImage render(platform::MouseDriver::CursorOverlay cursor = {}) {
    return RenderPage(page_, cursor, *font_);
  }
  std::unique_ptr<PsfFont> font_;
  platform::TextPage page_{};
};

TEST_F(VgaPicture, DrawsEachCellInTheVgaFontAndPalette) {
  Put(page_, 1, 1, 'A', 0x9F);     // white on blue, blinking
  Put(page_, 25, 80, 0xDB, 0x0E);  // a full block, yellow on black
  const IndexedImage image = render();
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);

  // The VGA's 'A': blank top rows, a point at the top, the bar across row 7.
  const auto a = CellPixels(image, 1, 1);
  const std::vector<std::uint8_t> blueRow(8, kBlue);
  EXPECT_EQ(std::vector<std::uint8_t>(a.begin(), a.begin() + 8), blueRow);
  const std::vector<std::uint8_t> bar = {kWhite, kWhite, kWhite, kWhite,
                                         kWhite, kWhite, kWhite, kBlue};
  EXPECT_EQ(std::vector<std::uint8_t>(a.begin() + 7 * 8, a.begin() + 8 * 8), bar);
  EXPECT_EQ(a[2 * 8 + 3], kWhite);
  EXPECT_EQ(a[2 * 8 + 0], kBlue);
  // The blinking 'A' shows steadily, its blink bit no brighter background;
  // the block fills its cell.
  EXPECT_EQ(CellPixels(image, 25, 80), std::vector<std::uint8_t>(128, kYellow));
  EXPECT_EQ(image.at(639, 384), kYellow);
  EXPECT_EQ(image.at(631, 383), 0) << "the cell above is black";
}

TEST_F(VgaPicture, CharactersShowTheirCodePageGlyphs) {
  // Box drawing, a half block and a smiley, each as the font draws its
  // code page 437 character.
  const std::uint8_t codes[] = {0xC9, 0xDD, 0x01, 0x1E, 0xB1};
  int column = 1;
  for (std::uint8_t code : codes) Put(page_, 3, column++, code, 0x07);
  const IndexedImage image = render();
  column = 1;
  for (std::uint8_t code : codes) {
    const auto glyph = font_->glyphOf(platform::Cp437ToUnicode(code));
    ASSERT_TRUE(glyph) << "code " << int(code);
    const auto pixels = CellPixels(image, 3, column++);
    for (int i = 0; i < 128; ++i) {
      ASSERT_EQ(pixels[static_cast<std::size_t>(i)],
                font_->pixel(*glyph, i % 8, i / 8) ? kLightGrey : 0)
          << "code " << int(code) << ", pixel " << i % 8 << "," << i / 8;
    }
  }
}

TEST_F(VgaPicture, TheMouseCursorShowsThroughTheDriversMasks) {
  Put(page_, 11, 22, 'A', 0x1F);
  platform::MouseDriver::CursorOverlay cursor;
  cursor.cellIndex = platform::CellIndex(11, 22);
  cursor.screenMask = 0x0000;
  cursor.cursorMask = 0x791E;  // an up arrow, light blue on light grey
  cursor.visible = false;
  EXPECT_EQ(CellPixels(render(cursor), 11, 22), CellPixels(render(), 11, 22)) << "hidden";

  cursor.visible = true;
  const auto arrow = *font_->glyphOf(platform::Cp437ToUnicode(0x1E));
  const auto pixels = CellPixels(render(cursor), 11, 22);
  for (int i = 0; i < 128; ++i)
    ASSERT_EQ(pixels[static_cast<std::size_t>(i)],
              font_->pixel(arrow, i % 8, i / 8) ? kLightBlue : kLightGrey);

  // The driver's default masks keep the character and invert its colours,
  // without their bright and blink bits: white on blue turns black on brown.
  cursor.screenMask = platform::MouseDriver::kDefaultScreenMask;
  cursor.cursorMask = platform::MouseDriver::kDefaultCursorMask;
  const auto inverted = CellPixels(render(cursor), 11, 22);
  const auto plain = CellPixels(render(), 11, 22);
  for (int i = 0; i < 128; ++i)
    ASSERT_EQ(inverted[static_cast<std::size_t>(i)],
              plain[static_cast<std::size_t>(i)] == kWhite ? 0 : 6);
}

TEST(PictureFile, CarriesThePaletteColours) {
  IndexedImage image(16, 2);
  for (int i = 0; i < 16; ++i) {
    image.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    image.pixels[static_cast<std::size_t>(16 + i)] = static_cast<std::uint8_t>(15 - i);
  }
  const auto path = std::filesystem::temp_directory_path() / "vxk-palette-test.png";
  WritePng(path.string(), image);

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, path.string().c_str())) << png.message;
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) << png.message;
  std::filesystem::remove(path);
  ASSERT_EQ(png.width, 16u);
  ASSERT_EQ(png.height, 2u);
  for (std::size_t i = 0; i < 32; ++i) {
    const Rgb expected = kVgaPalette[image.pixels[i]];
    EXPECT_EQ((Rgb{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}), expected) << "pixel " << i;
  }
  EXPECT_THROW(WritePng("/nonexistent-dir/x.png", image), std::runtime_error);
}

}  // namespace
}  // namespace vxk::pictures
