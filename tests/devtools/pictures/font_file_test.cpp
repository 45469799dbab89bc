// Font files as the consoles ship them, compressed or not, and the pictures
// written as PNG files with the VGA's palette.

#include "pictures/font_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/png_file.h"
#include "platform/vga/psf_fixtures.h"

namespace vxk::pictures {
namespace {

using platform::vga::Bytes;
using platform::vga::IndexedImage;
using platform::vga::kPalette;
using platform::vga::Psf2Fixture;
using platform::vga::Rgb;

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
    const Rgb expected = kPalette[image.pixels[i]];
    EXPECT_EQ((Rgb{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}), expected) << "pixel " << i;
  }
  EXPECT_THROW(WritePng("/nonexistent-dir/x.png", image), std::runtime_error);
}

}  // namespace
}  // namespace vxk::pictures
