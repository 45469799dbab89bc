#include "pictures/png_file.h"

#include <png.h>

#include <array>
#include <stdexcept>

namespace vxk::pictures {

void WritePng(const std::string& path, const platform::vga::IndexedImage& image) {
  using platform::vga::kPalette;
  std::array<png_byte, 3 * kPalette.size()> colourMap{};
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    colourMap[3 * i] = kPalette[i].red;
    colourMap[3 * i + 1] = kPalette[i].green;
    colourMap[3 * i + 2] = kPalette[i].blue;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  // With 16 entries libpng packs two pixels per byte.
  png.colormap_entries = kPalette.size();
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width,
                               colourMap.data())) {
    const std::string message = png.message;
    png_image_free(&png);
    throw std::runtime_error("cannot write " + path + ": " + message);
  }
}

}  // namespace vxk::pictures
