#include "platform/vga/psf_font.h"

#include <algorithm>

namespace vxk::platform::vga {

namespace {

constexpr std::uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr std::uint8_t kPsf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint8_t kPsf1Has512Glyphs = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
constexpr std::uint8_t kPsf1HasSequences = 0x04;
constexpr std::uint32_t kPsf2HasTable = 0x01;
constexpr std::size_t kPsf2HeaderSize = 32;
// Far beyond any console font; keeps a corrupt header from asking for
// gigabytes of glyphs.
constexpr std::uint32_t kMaxSide = 64;
constexpr std::uint32_t kMaxGlyphs = 65536;

std::uint32_t Word32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// One UTF-8 character of a PSF 2 table starting at bytes[at]; moves `at` past
// it. Nullopt for a malformed one (which is skipped byte by byte).
std::optional<char32_t> NextUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
  const std::uint8_t lead = bytes[at++];
  if (lead < 0x80) return lead;
  int more = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0 || at + static_cast<std::size_t>(more) > bytes.size()) return std::nullopt;
  char32_t c = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    const std::uint8_t next = bytes[at];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
    ++at;
  }
  return c;
}

}  // namespace

PsfFont PsfFont::Parse(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, kPsf1Magic)) return ParseVersion1(bytes);
  if (StartsWith(bytes, kPsf2Magic)) return ParseVersion2(bytes);
  throw FontError("not a PSF font (unknown magic number)");
}

PsfFont PsfFont::ParseVersion1(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) throw FontError("PSF 1 header cut short");
  PsfFont font;
  const std::uint8_t mode = bytes[2];
  font.width_ = 8;
  font.height_ = bytes[3];
  font.rowBytes_ = 1;
  font.glyphCount_ = (mode & kPsf1Has512Glyphs) ? 512 : 256;
  if (font.height_ == 0 || static_cast<std::uint32_t>(font.height_) > kMaxSide)
    throw FontError("PSF 1 glyph height out of range");
  const std::size_t glyphBytes = font.glyphCount_ * static_cast<std::size_t>(font.height_);
  if (bytes.size() - 4 < glyphBytes) throw FontError("PSF 1 glyphs cut short");
  font.bitmaps_.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(glyphBytes));
  if (!(mode & (kPsf1HasTable | kPsf1HasSequences))) return font;

  // Per glyph: 16-bit characters, then FFFF; FFFE starts the sequences of
  // combined characters, which stand for no single character.
  std::size_t at = 4 + glyphBytes;
  for (std::size_t glyph = 0; glyph < font.glyphCount_ && at + 1 < bytes.size();) {
    const std::uint16_t value = static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
    at += 2;
    if (value == 0xFFFF) {
      ++glyph;
    } else if (value == 0xFFFE) {
      while (at + 1 < bytes.size() && (bytes[at] != 0xFF || bytes[at + 1] != 0xFF)) at += 2;
    } else {
      font.mapCharacter(value, glyph);
    }
  }
  return font;
}

PsfFont PsfFont::ParseVersion2(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kPsf2HeaderSize) throw FontError("PSF 2 header cut short");
  const std::uint32_t headerSize = Word32(bytes, 8);
  const std::uint32_t flags = Word32(bytes, 12);
  const std::uint32_t count = Word32(bytes, 16);
  const std::uint32_t glyphSize = Word32(bytes, 20);
  const std::uint32_t height = Word32(bytes, 24);
  const std::uint32_t width = Word32(bytes, 28);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
    throw FontError("PSF 2 glyph size out of range");
  if (count == 0 || count > kMaxGlyphs) throw FontError("PSF 2 glyph count out of range");
  PsfFont font;
  font.width_ = static_cast<int>(width);
  font.height_ = static_cast<int>(height);
  font.rowBytes_ = (width + 7) / 8;
  font.glyphCount_ = count;
  if (glyphSize != font.rowBytes_ * height)
    throw FontError("PSF 2 glyph size does not match its width and height");
  if (headerSize < kPsf2HeaderSize || headerSize > bytes.size())
    throw FontError("PSF 2 header size out of range");
  const std::size_t glyphBytes = static_cast<std::size_t>(count) * glyphSize;
  if (bytes.size() - headerSize < glyphBytes) throw FontError("PSF 2 glyphs cut short");
  const auto first = bytes.begin() + headerSize;
  font.bitmaps_.assign(first, first + static_cast<long>(glyphBytes));
  if (!(flags & kPsf2HasTable)) return font;

  // Per glyph: UTF-8 characters, then FF; FE starts the sequences.
  std::size_t at = headerSize + glyphBytes;
  bool inSequences = false;
  for (std::size_t glyph = 0; glyph < font.glyphCount_ && at < bytes.size();) {
    if (bytes[at] == 0xFF) {
      ++at;
      ++glyph;
      inSequences = false;
    } else if (bytes[at] == 0xFE) {
      ++at;
      inSequences = true;
    } else if (const auto c = NextUtf8(bytes, at); c && !inSequences) {
      font.mapCharacter(*c, glyph);
    }
  }
  return font;
}

void PsfFont::mapCharacter(char32_t character, std::size_t glyph) {
  // A character listed for two glyphs shows as the first.
  unicode_.emplace(character, glyph);
}

std::optional<std::size_t> PsfFont::glyphOf(char32_t character) const {
  if (hasUnicodeTable()) {
    const auto found = unicode_.find(character);
    if (found == unicode_.end()) return std::nullopt;
    return found->second;
  }
  if (character < glyphCount_) return static_cast<std::size_t>(character);
  return std::nullopt;
}

bool PsfFont::pixel(std::size_t glyph, int x, int y) const {
  const std::size_t row = glyph * rowBytes_ * static_cast<std::size_t>(height_) +
                          static_cast<std::size_t>(y) * rowBytes_;
  return (bitmaps_[row + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
}

}  // namespace vxk::platform::vga
