#pragma once
// Basic facts of the emulated PC's text display shared by every layer.

#include <array>
#include <cstdint>

namespace vxk::platform {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kCells = kRows * kColumns;
inline constexpr int kCellBytes = 2;  // character, attribute
inline constexpr int kPageBytes = kCells * kCellBytes;

/// The first text page of display memory: character byte then attribute byte
/// for each of the 2000 cells, in cell-index order (platform/page_cell.h
/// reaches its cells).
using TextPage = std::array<std::uint8_t, kPageBytes>;

/// The fields of the BIOS data area that the direct-video routines consult.
struct BiosData {
  /// Word at 410h; bits 4-5 = 11b means an 80x25 monochrome initial mode.
  std::uint16_t equipmentWord = 0x0020;  // 80x25 colour
  /// Byte at 449h: the current video mode (3 = 80x25 colour text).
  std::uint8_t videoMode = 3;
  /// Word at 44Ah: the display's number of text columns.
  std::uint16_t columns = kColumns;
};

/// One key as the BIOS keyboard buffer holds it.
struct PcKey {
  std::uint8_t character = 0;  // 0 for keys without a character code
  std::uint8_t scanCode = 0;
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

}  // namespace vxk::platform
