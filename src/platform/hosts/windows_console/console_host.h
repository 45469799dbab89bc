#pragma once
// The emulated PC on a Windows console: the page drawn in its window, its key
// and mouse events fed to the machine, the local time of day as the clock
// (read when the host is made, then carried on by a clock that cannot jump).
// Windows only; its translations (console_input.h, console_screen.h) are
// pure and build everywhere.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/host.h"
#include "platform/hosts/terminal/pending_keys.h"
#include "platform/hosts/windows_console/console_screen.h"
#include "platform/hosts/windows_console/console_session.h"
#include "platform/pointer_tracker.h"
#include "platform/poll_pacer.h"
#include "platform/steady_time_of_day.h"

namespace vxk::platform::console {

/// Thrown from a poll when the console's input can no longer be read.
class ConsoleGone : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConsoleHost : public Host {
 public:
  struct Options {
    bool ascii = false;  // glyphs as their nearest ASCII shapes
  };
  ConsoleHost() : ConsoleHost(Options{}) {}
  explicit ConsoleHost(Options options);
  ~ConsoleHost() override { stop(); }

  /// Takes over the console. Returns a readable reason when it cannot (for
  /// instance when standard input or output is not a console).
  std::optional<std::string> start();
  /// Gives the console back exactly as it was. Safe to call twice.
  void stop() { session_.leave(); }
  /// Draws the page the program left at its end.
  void showFinalPage(const Machine& machine) {
    if (session_.active()) render(machine);
  }

  std::uint32_t clockHundredths() override;
  /// As the terminal host's: hands over the keys and mouse events that have
  /// arrived (none while the window is too small for the page), brings the
  /// window up to date with whole frames and, when the program waits, waits
  /// on the console's input as PollPacer says.
  void poll(Machine& machine) override;

 private:
  bool readInput(Machine& machine);     // true when any event arrived
  bool render(const Machine& machine);  // true when the window changed
  void measureWindow();

  SteadyTimeOfDay timeOfDay_;
  ConsoleSession session_;
  ConsoleScreen screen_;
  terminal::PendingKeys pendingKeys_;
  PointerTracker pointer_;
  // The window's top left cell in the screen buffer, where mouse events
  // and the page's cells count from.
  int windowLeft_ = 0, windowTop_ = 0;
  bool mouseChecked_ = false;
  PollPacer pacer_;
};

}  // namespace vxk::platform::console
