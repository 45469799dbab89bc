#pragma once
// Console font files as Linux ships them: gzip-compressed PSF.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/vga/psf_font.h"

namespace vxk::pictures {

using platform::vga::FontError;
using platform::vga::PsfFont;

/// Reads a font file, gzip-compressed (as the consoles' fonts are shipped) or
/// not. Throws FontError when it cannot be read or parsed.
PsfFont LoadFontFile(const std::string& path);

/// Inflates gzip data; throws FontError when it is not valid gzip.
std::vector<std::uint8_t> Gunzip(std::span<const std::uint8_t> compressed);

}  // namespace vxk::pictures
