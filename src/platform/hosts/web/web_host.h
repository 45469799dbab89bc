#pragma once
// The emulated PC in a web page: the page drawn on its canvas as a VGA
// draws text mode, the page's key and pointer events fed to the machine,
// the browser's clock as the PC's. A poll that finds the program waiting
// hands control back to the browser (PollPacer: for a while in a timed
// wait, until input in a wait for input alone), so a program's polling loop
// neither blocks the page nor keeps a processor busy.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/host.h"
#include "platform/hosts/web/browser.h"
#include "platform/mouse_driver.h"
#include "platform/pc_types.h"
#include "platform/pointer_tracker.h"
#include "platform/poll_pacer.h"
#include "platform/steady_time_of_day.h"
#include "platform/vga/text_mode.h"

namespace vxk::platform::web {

class WebHost : public Host {
 public:
  WebHost(Browser& browser, const vga::CharacterSet& characters);

  /// The local time of day when the host was made, moved on by the page's
  /// monotonic clock (so that it never jumps when the system clock is set).
  std::uint32_t clockHundredths() override;
  /// Hands over the events the page queued (keys only while the keyboard
  /// buffer has room: the rest wait, in order); draws the canvas when the
  /// page or the mouse cursor has changed and held still (whole frames
  /// only), or when the blink phase of a blinking cell it shows changes; and
  /// when the program waits, waits in the browser for input, up to the
  /// resting time or the next blink.
  void poll(Machine& machine) override;

  /// Draws the page the program left at its end, which the canvas keeps
  /// showing.
  void showFinalPage(const Machine& machine);

  /// The page cell under a pointer at (x, y) CSS pixels on a canvas of
  /// `width` x `height` CSS pixels, whatever its scale; a pointer off the
  /// canvas stands on the nearest cell.
  struct Cell {
    int row, column;
  };
  static Cell CellUnder(double x, double y, double width, double height);

 private:
  bool takeInput(Machine& machine);
  void deliver(Machine& machine, const PageEvent& event);
  bool draw(const TextPage& page, const MouseDriver::CursorOverlay& cursor, Millis now);
  Millis restFor(const PollPacer::Rest& rest, Millis now) const;

  Browser& browser_;
  const vga::CharacterSet& characters_;
  Millis start_;
  SteadyTimeOfDay timeOfDay_;
  PollPacer pacer_;
  PointerTracker pointer_;

  // What the canvas shows.
  struct Shown {
    TextPage page;
    MouseDriver::CursorOverlay cursor;
    bool blinkShown;
  };
  std::optional<Shown> shown_;
  bool blinking_ = false;
  vga::IndexedImage image_{vga::kWidth, vga::kHeight};
  std::vector<std::uint8_t> rgba_;
};

}  // namespace vxk::platform::web
