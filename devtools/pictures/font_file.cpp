#include "pictures/font_file.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace vxk::pictures {

namespace {
constexpr std::uint8_t kGzipMagic[] = {0x1F, 0x8B};
// zlib reads a gzip header (and only that) with this many window bits.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
// A console font is a few kilobytes; a "font" that inflates beyond this is
// not one.
constexpr std::size_t kMaxInflated = 16u << 20;
}  // namespace

std::vector<std::uint8_t> Gunzip(std::span<const std::uint8_t> compressed) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw FontError("zlib would not start");
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[16384];
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    if (out.size() > kMaxInflated) result = Z_MEM_ERROR;
    if (result == Z_BUF_ERROR && stream.avail_in == 0) break;  // cut short
  }
  inflateEnd(&stream);
  if (result != Z_STREAM_END) throw FontError("not valid gzip data, or cut short");
  return out;
}

PsfFont LoadFontFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw FontError("cannot open the font file " + path);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  try {
    if (bytes.size() >= 2 && bytes[0] == kGzipMagic[0] && bytes[1] == kGzipMagic[1])
      return PsfFont::Parse(Gunzip(bytes));
    return PsfFont::Parse(bytes);
  } catch (const FontError& error) {
    throw FontError(path + ": " + error.what());
  }
}

}  // namespace vxk::pictures
