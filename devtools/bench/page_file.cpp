#include "bench/page_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/page_cell.h"

namespace vxk::bench {

using platform::kPageBytes;
using platform::TextPage;

std::optional<std::string> ReadPages(const std::string& path, Frames& frames) {
  frames.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return "cannot read " + path + ": " + std::strerror(errno);
  std::string bytes;
  char chunk[65536];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, n);
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error != 0) return "cannot read " + path + ": " + std::strerror(error);
  if (bytes.size() % kPageBytes != 0) {
    return path + " holds " + std::to_string(bytes.size()) +
           " bytes, not a whole number of 4000-byte pages";
  }
  frames.resize(bytes.size() / kPageBytes);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    std::memcpy(frames[i].data(), bytes.data() + i * kPageBytes, kPageBytes);
  }
  return std::nullopt;
}

std::optional<std::string> WritePages(const std::string& path, const Frames& frames) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const TextPage& page : frames) {
    file.write(reinterpret_cast<const char*>(page.data()), kPageBytes);
  }
  file.close();
  if (!file) return "cannot write " + path + ": " + std::strerror(errno);
  return std::nullopt;
}

TextPage WithOverlay(const TextPage& page, const platform::MouseDriver::CursorOverlay& overlay) {
  TextPage shown = page;
  const int cell = overlay.cellIndex;
  if (platform::OnPage(cell))
    platform::SetCell(shown, cell, overlay.shown(cell, platform::CellAt(shown, cell)));
  return shown;
}

void FrameRecorder::offer(const TextPage& page,
                          const platform::MouseDriver::CursorOverlay& overlay) {
  TextPage shown = WithOverlay(page, overlay);
  if (frames_.empty() || frames_.back() != shown) frames_.push_back(shown);
}

}  // namespace vxk::bench
