#pragma once
// Turns the Windows console's input records into the PC's keys and the
// pointer's state. Pure: the records come in as plain copies of the
// console's KEY_EVENT_RECORD and MOUSE_EVENT_RECORD, so this compiles and is
// tested everywhere; the host's Win32 edge makes those copies.

#include <cstdint>
#include <optional>

#include "platform/pc_types.h"

namespace vxk::platform::console {

/// The console's dwControlKeyState bits.
namespace control {
inline constexpr std::uint32_t kRightAlt = 0x0001, kLeftAlt = 0x0002, kRightCtrl = 0x0004,
                               kLeftCtrl = 0x0008, kShift = 0x0010, kEnhanced = 0x0100;
inline constexpr std::uint32_t kAlt = kRightAlt | kLeftAlt;
inline constexpr std::uint32_t kCtrl = kRightCtrl | kLeftCtrl;
}  // namespace control

/// A KEY_EVENT_RECORD.
struct KeyEvent {
  bool down = true;
  std::uint16_t repeat = 1;
  std::uint16_t virtualKey = 0;
  std::uint16_t scanCode = 0;  // the keyboard's own, as the PC's BIOS gets it
  char16_t character = 0;      // UTF-16; 0 for keys without a character
  std::uint32_t controls = 0;
};

/// A MOUSE_EVENT_RECORD: the pointer's cell in the screen buffer (0-based),
/// the buttons held (bit 0 left, 1 right, 2 middle, as on the PC) and what
/// happened (the console's dwEventFlags).
struct MouseEvent {
  static constexpr std::uint32_t kMoved = 0x1, kDoubleClick = 0x2, kWheeled = 0x4,
                                 kHorizontallyWheeled = 0x8;
  int x = 0, y = 0;
  std::uint32_t buttons = 0;
  std::uint32_t flags = 0;
};

/// The PC key a key event stands for, as the BIOS keyboard buffer would hold
/// it: the character in code page 437 with the key's scan code; 0 and the
/// extended scan code for the arrows, editing and function keys (their Shift,
/// Ctrl and Alt forms included) and for Alt with a letter, digit or sign;
/// Shift-Tab as 0 and 0Fh. Nothing for a release, a key alone such as Shift,
/// or a character code page 437 lacks.
std::optional<PcKey> PcKeyOf(const KeyEvent& event);

/// How many keys a key event types: its repeat count for a press (at least
/// one), none for a release.
int KeyRepeat(const KeyEvent& event);

/// The pointer after a mouse event: its buffer cell and the buttons held.
/// Nothing for a turn of the wheel, which the PC's driver did not know.
struct PointerState {
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  friend bool operator==(const PointerState&, const PointerState&) = default;
};
std::optional<PointerState> PointerOf(const MouseEvent& event);

}  // namespace vxk::platform::console
