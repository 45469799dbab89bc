#pragma once
// Writes pictures as PNG files: 16-colour palette images, a few kilobytes
// for a text screen.

#include <string>

#include "platform/vga/text_mode.h"

namespace vxk::pictures {

/// Writes `image` with the VGA's palette as its palette to `path`. Throws
/// std::runtime_error, naming the file, when it cannot be written.
void WritePng(const std::string& path, const platform::vga::IndexedImage& image);

}  // namespace vxk::pictures
