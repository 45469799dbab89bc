#pragma once
// The PC keys that terminal bytes and escape sequences stand for.

#include <cstdint>
#include <optional>

#include "platform/pc_types.h"

namespace vxk::platform::terminal {

/// Scan codes of the extended keys (character code 0).
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15, kF1 = 59, kF10 = 68, kHome = 71, kUp = 72,
                              kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
                              kPageDown = 81, kInsert = 82, kDelete = 83, kF11 = 133, kF12 = 134;
}

inline constexpr PcKey ExtendedKey(std::uint8_t scanCode) {
  return PcKey{0, scanCode};
}
inline constexpr PcKey FunctionKey(int n) {  // F1 to F12
  return ExtendedKey(static_cast<std::uint8_t>(n <= 10 ? scan::kF1 + n - 1 : scan::kF11 + n - 11));
}

/// A byte outside any sequence (below 80h, not ESC): Enter for CR and LF,
/// Backspace for DEL and ^H, control codes and ASCII as themselves; NUL is
/// no key.
std::optional<PcKey> PlainKey(std::uint8_t byte);
/// ESC followed by a letter: Alt with that letter, 0 and the letter's scan code.
std::optional<PcKey> AltLetterKey(std::uint8_t letter);
/// ESC [ <params> final, for the finals that name a key by a letter
/// (arrows, Home, End, Shift-Tab, F1-F4); modifiers in the params are ignored.
std::optional<PcKey> CsiLetterKey(std::uint8_t final);
/// ESC [ n ~ (the vt220 editing and function keys).
std::optional<PcKey> CsiTildeKey(int n);
/// ESC O final (application cursor keys, F1-F4, keypad Enter).
std::optional<PcKey> Ss3Key(std::uint8_t final);
/// ESC [ [ A-E: F1-F5 of the Linux console.
std::optional<PcKey> LinuxFunctionKey(std::uint8_t final);

}  // namespace vxk::platform::terminal
