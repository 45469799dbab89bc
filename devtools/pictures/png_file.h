#pragma once
// Writes pictures as PNG files: 16-colour palette images, a few kilobytes
// for a text screen.

#include <string>

#include "pictures/page_image.h"

namespace vxk::pictures {

/// Writes `image` to `path` with kVgaPalette as its palette. Throws
/// std::runtime_error, naming the file, when it cannot be written.
void WritePng(const std::string& path, const IndexedImage& image);

}  // namespace vxk::pictures
