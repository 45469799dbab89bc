#pragma once
// The page a program runs in, as the web host sees it: its clock, its queue
// of input events, its canvas and the way back to the browser's event loop.
// The page's side is a thin edge (in page/); the host's logic stands on
// this interface alone, so it runs and is tested anywhere.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vxk::platform::web {

using Millis = std::uint64_t;

/// An input event as the page queued it.
struct PageEvent {
  enum class Kind { Key, Pointer };
  Kind kind = Kind::Key;

  // A keydown: the KeyboardEvent's code, key and modifiers.
  std::string code, key;
  bool shift = false, ctrl = false, alt = false, altGraph = false, meta = false;

  // A pointer event (mouse, pen or touch): where it is in CSS pixels from
  // the canvas's top left corner, the canvas's size then, and the buttons
  // held (bit 0 the primary button or a touch, 1 the secondary, 2 the
  // middle one).
  double x = 0, y = 0, width = 0, height = 0;
  std::uint16_t buttons = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;

  /// The page's monotonic clock, in milliseconds.
  virtual Millis now() = 0;
  /// The local time of day, in milliseconds since midnight.
  virtual Millis localTimeOfDay() = 0;
  /// Takes the oldest queued event. With `keys` false a key event at the
  /// head of the queue stays there (the PC's keyboard buffer is full), and
  /// so does everything behind it.
  virtual std::optional<PageEvent> nextEvent(bool keys) = 0;
  /// Puts a frame on the canvas: rows of RGBA pixels, 4 bytes each.
  virtual void show(std::span<const std::uint8_t> rgba, int width, int height) = 0;
  /// wait()'s time for a wait that only input ends: no timer at all.
  static constexpr Millis kUntilInput = ~Millis{0};
  /// Hands control to the browser for `millis` at most (kUntilInput: for
  /// as long as it takes): input that arrives ends the wait at once.
  virtual void wait(Millis millis) = 0;
};

}  // namespace vxk::platform::web
