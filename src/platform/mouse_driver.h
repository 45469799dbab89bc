#pragma once
// The resident mouse driver of the emulated PC (software interrupt 33h), fed
// by whatever stands in for the mouse: terminal mouse reports or a test script.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>

#include "platform/memory.h"
#include "platform/page_cell.h"
#include "platform/registers.h"
#include "vxk/pc_services.h"

namespace vxk::platform {

class MouseDriver {
 public:
  static constexpr std::uint16_t kButtons = 3;
  /// Version reported by function 0024h: major in the high byte, minor as
  /// two BCD digits in the low byte (10.00).
  static constexpr std::uint16_t kVersion = 0x0A00;
  /// Mouse type and interrupt line reported by function 0024h in cx: a PS/2
  /// mouse (type 4), which has no IRQ of its own to report (0).
  static constexpr std::uint16_t kTypeAndIrq = 0x0400;
  static constexpr std::uint16_t kDefaultScreenMask = 0x77FF;
  static constexpr std::uint16_t kDefaultCursorMask = 0x7700;
  /// The virtual screen of the 80x25 text modes, in pixels; one cell is 8x8.
  static constexpr std::int16_t kScreenWidth = 640;
  static constexpr std::int16_t kScreenHeight = 200;
  static constexpr std::int16_t kCellPixels = 8;
  /// Bytes of the settings snapshot of functions 0015h-0017h.
  static constexpr std::uint16_t kStateSize = 32;
  /// How many button changes wait for position queries at most; beyond
  /// that the oldest are dropped so that a program that never asks cannot
  /// make the queue grow without end.
  static constexpr std::size_t kMaxQueuedChanges = 64;
  /// How many position queries report each button state taken from the
  /// queue before the next one is taken. Programs often ask twice in one
  /// pass (the click, then the position); were a state reported only once, a
  /// press taken by the position query would never reach the click test,
  /// whether its release came with it or a moment later.
  static constexpr int kQueriesPerQueuedChange = 2;

  explicit MouseDriver(ConventionalMemory& memory);

  /// Software interrupt 33h: the function (MouseFunction) is in ax; inputs
  /// and results in the other registers as the driver interface defines them.
  void handle(CpuRegisters& regs);

  // --- The pointing device -------------------------------------------------

  /// The pointer is over the page cell at 1-based (row, column). The position
  /// follows it, clamped to the page and to the driver's limits.
  void pointerMovedToCell(int row, int column);
  /// The buttons held down are now `bits` (bit 0 left, 1 right, 2 middle).
  /// Changes are queued; each position query (0003h) takes at most one, and
  /// each state taken is reported by kQueriesPerQueuedChange queries, so a
  /// press is seen by a caller that asks twice per pass, whichever of its
  /// queries comes first after the press, even when the release follows at once.
  void buttonsChanged(std::uint16_t bits);

  // --- What the display shows ----------------------------------------------

  struct CursorOverlay {
    bool visible = false;
    int cellIndex = 0;  // the cursor's cell, as CellIndex gives it
    std::uint16_t screenMask = kDefaultScreenMask;
    std::uint16_t cursorMask = kDefaultCursorMask;

    /// What the cell with index `cell`, holding `under`, shows: `under`
    /// itself, or the cursor's masks applied to it where the cursor is.
    Cell shown(int cell, Cell under) const {
      if (!visible || cell != cellIndex) return under;
      return Cell::OfWord(ApplyCursorMasks(under.word(), screenMask, cursorMask));
    }
    /// Whether the two draw the same over any page: a hidden cursor shows
    /// nothing, wherever it is and whatever its shape.
    bool looksLike(const CursorOverlay& other) const {
      if (!visible || !other.visible) return visible == other.visible;
      return cellIndex == other.cellIndex && screenMask == other.screenMask &&
             cursorMask == other.cursorMask;
    }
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
    friend bool operator==(const Exclusion&, const Exclusion&) = default;
  };
  /// The pointer's position in pixels. Queries report it rounded down to
  /// its cell (a multiple of 8), as a driver does in the text modes.
  std::int16_t x() const { return x_; }
  std::int16_t y() const { return y_; }
  /// The button bits that the last position query reported.
  std::uint16_t buttons() const { return buttons_; }
  /// Button changes not yet taken by a position query.
  std::size_t queuedButtonChanges() const { return buttonChanges_.size(); }
  /// Whether a button change has yet to be reported as often as each is
  /// (kQueriesPerQueuedChange): one queued, or the one taken last before
  /// its last report. A click a program asks for is complete only then.
  bool buttonReportsOwed() const { return !buttonChanges_.empty() || queriesBeforeNextChange_ > 0; }
  const Limits& limits() const { return limits_; }
  std::uint16_t screenMask() const { return screenMask_; }
  std::uint16_t cursorMask() const { return cursorMask_; }
  /// The show/hide counter: 0 shown, below 0 hidden.
  int cursorLevel() const { return cursorLevel_; }
  bool cursorShown() const;
  const Exclusion& exclusion() const { return exclusion_; }
  /// How many times each function (0000h-0024h) has been called.
  std::uint32_t callCount(std::uint16_t function) const;
  std::uint32_t callCount(MouseFunction function) const {
    return callCount(static_cast<std::uint16_t>(function));
  }
  std::uint32_t totalCalls() const;
  /// The function numbers of the latest calls, oldest first (at most 32).
  const std::deque<std::uint16_t>& recentCalls() const { return recent_; }

 private:
  void reset();
  void showCursor();
  void hideCursor();
  void report(CpuRegisters& regs);
  void moveTo(int x, int y);
  void setLimits(std::int16_t a, std::int16_t b, std::int16_t& low, std::int16_t& high);
  void setExclusion(const CpuRegisters& regs);
  /// Keeps the pointer within the limits and the screen, then notes whether
  /// it now lies in the exclusion area.
  void confine();
  void noteMovement();  // enters the exclusion area, if any
  bool cursorInExclusion() const;
  std::int16_t cellX() const;
  std::int16_t cellY() const;
  void saveState(const CpuRegisters& regs);
  void restoreState(const CpuRegisters& regs);
  void writeSnapshot(std::span<std::uint8_t> bytes) const;
  bool readSnapshot(std::span<const std::uint8_t> bytes);

  ConventionalMemory& memory_;
  std::int16_t x_ = 0, y_ = 0;
  std::uint16_t buttons_ = 0;
  std::deque<std::uint16_t> buttonChanges_;
  int queriesBeforeNextChange_ = 0;
  Limits limits_;
  std::uint16_t screenMask_ = kDefaultScreenMask, cursorMask_ = kDefaultCursorMask;
  int cursorLevel_ = -1;  // shown at 0, hidden below, as the show/hide counter
  bool hiddenByExclusion_ = false;
  Exclusion exclusion_;
  // One count for each function number up to the highest offered.
  static constexpr std::uint16_t kFunctionSlots = AxFor(MouseFunction::Version) + 1;
  std::uint32_t calls_[kFunctionSlots] = {};
  std::deque<std::uint16_t> recent_;
};

}  // namespace vxk::platform
