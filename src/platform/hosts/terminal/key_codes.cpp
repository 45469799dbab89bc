#include "platform/hosts/terminal/key_codes.h"

#include <cstddef>

namespace vxk::platform::terminal {

namespace {

// Scan codes of the letter keys a to z on the PC keyboard.
constexpr std::uint8_t kLetterScanCodes[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a-m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n-z
};

std::optional<PcKey> CursorKey(std::uint8_t final) {
  switch (final) {
    case 'A':
      return ExtendedKey(scan::kUp);
    case 'B':
      return ExtendedKey(scan::kDown);
    case 'C':
      return ExtendedKey(scan::kRight);
    case 'D':
      return ExtendedKey(scan::kLeft);
    case 'H':
      return ExtendedKey(scan::kHome);
    case 'F':
      return ExtendedKey(scan::kEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionKey(final - 'P' + 1);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<PcKey> PlainKey(std::uint8_t byte) {
  switch (byte) {
    case 0x00:
      return std::nullopt;
    case '\r':
    case '\n':
      return PcKey{13, 0};
    case 0x7F:
    case 0x08:
      return PcKey{8, 0};
    default:
      if (byte >= 0x80 || byte == 0x1B) return std::nullopt;
      return PcKey{byte, 0};
  }
}

std::optional<PcKey> AltLetterKey(std::uint8_t letter) {
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<std::uint8_t>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  return ExtendedKey(kLetterScanCodes[letter - 'a']);
}

std::optional<PcKey> CsiLetterKey(std::uint8_t final) {
  if (final == 'Z') return ExtendedKey(scan::kShiftTab);
  return CursorKey(final);
}

std::optional<PcKey> CsiTildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return ExtendedKey(scan::kHome);
    case 2:
      return ExtendedKey(scan::kInsert);
    case 3:
      return ExtendedKey(scan::kDelete);
    case 4:
    case 8:
      return ExtendedKey(scan::kEnd);
    case 5:
      return ExtendedKey(scan::kPageUp);
    case 6:
      return ExtendedKey(scan::kPageDown);
    default:
      break;
  }
  // F1-F12 are 11-15, 17-21, 23, 24: the vt220 left gaps between the groups.
  constexpr int kFunctionCodes[12] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  for (std::size_t i = 0; i < 12; ++i) {
    if (kFunctionCodes[i] == n) return FunctionKey(static_cast<int>(i) + 1);
  }
  return std::nullopt;
}

std::optional<PcKey> Ss3Key(std::uint8_t final) {
  if (final == 'M') return PcKey{13, 0};
  return CursorKey(final);
}

std::optional<PcKey> LinuxFunctionKey(std::uint8_t final) {
  if (final < 'A' || final > 'E') return std::nullopt;
  return FunctionKey(final - 'A' + 1);
}

}  // namespace vxk::platform::terminal
