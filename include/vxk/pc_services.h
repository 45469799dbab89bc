#pragma once
// What the emulated PC answers through software interrupts, by name: the
// interrupt numbers, and the functions of the video firmware, the operating
// system and the mouse driver. A program calls them with CallInterrupt or
// CallInterruptX (vxk/interrupts.h), the function in ax:
//
//   vxk::RegBlock in, out;
//   in.ax = vxk::AxFor(vxk::MouseFunction::ShowCursor);
//   std::int16_t number = vxk::kMouseInterrupt;
//   vxk::CallInterrupt(number, in, out);
//
// The mouse routines (vxk/mouse.h) make these calls for you; the machine's
// own handlers read the same names, so both sides of a call agree.

#include <cstddef>
#include <cstdint>

namespace vxk {

/// The software interrupts the machine handles, as CallInterrupt takes them.
inline constexpr std::int16_t kVideoInterrupt = 0x10;
inline constexpr std::int16_t kDosInterrupt = 0x21;
inline constexpr std::int16_t kMouseInterrupt = 0x33;

/// The video firmware (interrupt 10h): the function in ah.
enum class VideoFunction : std::uint8_t {
  /// Scrolls the window from row ch, column cl to row dh, column dl
  /// (counted from 0) down by al lines, the lines coming in at the top
  /// blank in attribute bh; al = 0, or al at least the window's height,
  /// blanks the whole window.
  ScrollDown = 0x07,
};

/// The operating system (interrupt 21h): the function in ah. A failure sets
/// the carry flag (bit 0 of flags) and leaves an error code in ax.
enum class DosFunction : std::uint8_t {
  /// al = an interrupt number; es:bx = its handler. For 33h, es is 0 when
  /// no mouse driver is installed.
  GetInterruptVector = 0x35,
  /// bx = the size in paragraphs of 16 bytes; ax = the segment of a
  /// zero-filled block, or carry set and ax = kDosNotEnoughMemory.
  AllocateMemory = 0x48,
  /// es = the segment of a block from AllocateMemory; carry set and ax =
  /// kDosNoSuchBlock when it is none.
  FreeMemory = 0x49,
};
inline constexpr std::size_t kParagraphBytes = 16;
inline constexpr std::uint16_t kDosNotEnoughMemory = 8;
inline constexpr std::uint16_t kDosNoSuchBlock = 9;
/// The carry flag in the flags word: set when an operating system call failed.
inline constexpr std::uint16_t kCarryFlag = 0x0001;

/// The mouse driver (interrupt 33h): the function in ax. Positions are in
/// the driver's pixels, 8 by 8 to a text cell; button bits are 0 left,
/// 1 right, 2 middle.
enum class MouseFunction : std::uint16_t {
  Reset = 0x0000,               // bx = number of buttons; the cursor hidden
  ShowCursor = 0x0001,          // also ends an exclusion area
  HideCursor = 0x0002,          // shows and hides are counted
  PositionAndButtons = 0x0003,  // bx = buttons down, cx = x, dx = y
  MoveCursor = 0x0004,          // cx = x, dx = y
  HorizontalLimits = 0x0007,    // cx, dx = the smallest and largest x
  VerticalLimits = 0x0008,      // cx, dx = the smallest and largest y
  TextCursorShape = 0x000A,     // bx = 0, cx = screen mask, dx = cursor mask
  ExclusionArea = 0x0010,       // cx = left, dx = top, si = right, di = bottom
  StateSize = 0x0015,           // bx = bytes of a settings snapshot
  SaveState = 0x0016,           // es:dx = the buffer (CallInterruptX)
  RestoreState = 0x0017,        // es:dx = the buffer (CallInterruptX)
  Enable = 0x0020,              // after a disable; nothing else
  SoftwareReset = 0x0021,       // as Reset
  Version = 0x0024,             // bh = major, bl = minor as two BCD digits
};
/// The button bits of PositionAndButtons: set while the button is down.
inline constexpr std::uint16_t kLeftButton = 0x0001;
inline constexpr std::uint16_t kRightButton = 0x0002;
inline constexpr std::uint16_t kMiddleButton = 0x0004;

/// A register's value from its high and low bytes: RegisterWord(ah, al) is ax.
constexpr std::uint16_t RegisterWord(std::uint8_t high, std::uint8_t low) {
  return static_cast<std::uint16_t>(high << 8 | low);
}

/// The ax that calls `function`, with `al` where the function takes one.
constexpr std::uint16_t AxFor(VideoFunction function, std::uint8_t al) {
  return RegisterWord(static_cast<std::uint8_t>(function), al);
}
constexpr std::uint16_t AxFor(DosFunction function, std::uint8_t al = 0) {
  return RegisterWord(static_cast<std::uint8_t>(function), al);
}
constexpr std::uint16_t AxFor(MouseFunction function) {
  return static_cast<std::uint16_t>(function);
}

}  // namespace vxk
