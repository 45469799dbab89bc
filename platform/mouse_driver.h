#pragma once
// The resident mouse driver of the emulated PC (software interrupt 33h), fed
// by whatever stands in for the mouse: terminal mouse reports or a test script.

#include <cstdint>
#include <deque>

#include "platform/memory.h"
#include "platform/registers.h"

namespace vxk::platform {

class MouseDriver {
 public:
  static constexpr std::uint16_t kButtons = 3;
  /// Version reported by function 0024h: major in the high byte, minor as
  /// two BCD digits in the low byte (10.00).
  static constexpr std::uint16_t kVersion = 0x0A00;
  static constexpr std::uint16_t kDefaultScreenMask = 0x77FF;
  static constexpr std::uint16_t kDefaultCursorMask = 0x7700;

  explicit MouseDriver(ConventionalMemory& memory);

  /// Software interrupt 33h: the function number is in ax; inputs and
  /// results in the other registers as the driver interface defines them.
  void handle(CpuRegisters& regs);

  // --- The pointing device -------------------------------------------------

  /// The pointer is over the page cell at 1-based (row, column). The position
  /// follows it, clamped to the page and to the driver's limits.
  void pointerMovedToCell(int row, int column);
  /// The buttons held down are now `bits` (bit 0 left, 1 right, 2 middle).
  /// Changes are queued; each position query (0003h) takes at most one, so a
  /// press and a release between two queries are both seen.
  void buttonsChanged(std::uint16_t bits);

  // --- What the display shows ----------------------------------------------

  struct CursorOverlay {
    bool visible = false;
    int cellIndex = 0;  // (row - 1) * 80 + (column - 1) of the cursor
    std::uint16_t screenMask = kDefaultScreenMask;
    std::uint16_t cursorMask = kDefaultCursorMask;
  };
  /// Where and how the text cursor is drawn over the page right now.
  CursorOverlay overlay() const;
  /// The cell value (attribute high, character low) shown under the cursor.
  static std::uint16_t ApplyCursorMasks(std::uint16_t cell, std::uint16_t screenMask,
                                        std::uint16_t cursorMask) {
    return static_cast<std::uint16_t>((cell & screenMask) ^ cursorMask);
  }

  // --- Inspection, for tests ----------------------------------------------

  struct Limits {
    std::int16_t minX = 0, maxX = 639, minY = 0, maxY = 199;
    friend bool operator==(const Limits&, const Limits&) = default;
  };
  struct Exclusion {
    bool active = false;
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
  };
  std::int16_t x() const { return x_; }
  std::int16_t y() const { return y_; }
  std::uint16_t buttons() const { return buttons_; }
  const Limits& limits() const { return limits_; }
  std::uint16_t screenMask() const { return screenMask_; }
  std::uint16_t cursorMask() const { return cursorMask_; }
  bool cursorShown() const;
  const Exclusion& exclusion() const { return exclusion_; }
  /// How many times each function (0000h-0024h) has been called.
  std::uint32_t callCount(std::uint16_t function) const;
  std::uint32_t totalCalls() const;

 private:
  void reset();
  void clampToLimits();
  void noteMovement();  // enters the exclusion area, if any

  ConventionalMemory& memory_;
  std::int16_t x_ = 0, y_ = 0;
  std::uint16_t buttons_ = 0;
  std::deque<std::uint16_t> buttonChanges_;
  Limits limits_;
  std::uint16_t screenMask_ = kDefaultScreenMask, cursorMask_ = kDefaultCursorMask;
  int cursorLevel_ = -1;  // shown at 0, hidden below, as the show/hide counter
  bool hiddenByExclusion_ = false;
  Exclusion exclusion_;
  std::uint32_t calls_[0x25] = {};
};

}  // namespace vxk::platform
