#include "screen/direct_video.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/current.h"
#include "platform/page_cell.h"

namespace vxk::screen {

namespace {

// The colour (B8000h) and monochrome (B0000h) text memories are the same
// store here: a program sees only one display, whichever address it uses.
platform::TextPage& TextMemory() {
  return platform::CurrentMachine().page();
}

// Whole-screen copies work only in the text modes 0-3 (colour) and 7
// (monochrome); in graphics modes the page does not hold a text image.
bool InTextMode() {
  const std::uint8_t mode = platform::CurrentMachine().bios().videoMode;
  return mode <= 3 || mode == 7;
}

std::size_t CopyLength(std::size_t imageLength) {
  return std::min(imageLength, kScreenImageBytes);
}

}  // namespace

void PrtScrn(std::string_view text, std::int16_t row, std::int16_t column, std::int16_t attribute) {
  if (text.empty()) return;
  platform::Machine& machine = platform::CurrentMachine();
  // 64-bit on purpose: a far-off row times a wide stride overflows 32 bits.
  const std::int64_t stride = machine.bios().columns;
  const std::int64_t start = (std::int64_t{row} - 1) * stride + (std::int64_t{column} - 1);
  const auto attributeByte = static_cast<std::uint8_t>(attribute & 0xFF);
  platform::TextPage& page = machine.page();
  for (std::size_t k = 0; k < text.size(); ++k) {
    const std::int64_t cell = start + static_cast<std::int64_t>(k);
    if (cell < 0) continue;
    if (cell >= platform::kCells) break;  // the rest lies past the page too
    platform::SetCell(page, static_cast<int>(cell),
                      {static_cast<std::uint8_t>(text[k]), attributeByte});
  }
}

void PutScrn(std::string& image) {
  if (!InTextMode()) return;
  const std::size_t length = CopyLength(image.size());
  if (length == 0) return;
  std::memcpy(image.data(), TextMemory().data(), length);
}

void PutScrn(FixedString& image) {
  std::string copy = image.str();
  PutScrn(copy);
  image = copy;
}

void GetScrn(std::string_view image) {
  if (!InTextMode()) return;
  const std::size_t length = CopyLength(image.size());
  if (length == 0) return;
  std::memcpy(TextMemory().data(), image.data(), length);
}

}  // namespace vxk::screen
