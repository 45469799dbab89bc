#pragma once
// The emulated PC on a real terminal: the page drawn on it, its keys and
// mouse reports fed to the machine, the local time of day as the clock (read
// when the host is made, then carried on by a clock that cannot jump).

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/host.h"
#include "platform/hosts/terminal/input_decoder.h"
#include "platform/hosts/terminal/pending_keys.h"
#include "platform/hosts/terminal/posix_terminal.h"
#include "platform/hosts/terminal/render_style.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/hosts/terminal/terminal_session.h"
#include "platform/pointer_tracker.h"
#include "platform/steady_time_of_day.h"

namespace vxk::platform::terminal {

/// Thrown from a poll when the terminal has hung up: no more input can come.
class TerminalGone : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalHost : public Host {
 public:
  struct Options {
    int inputFd = 0;
    int outputFd = 1;
    RenderStyle style;
    /// How long a lone ESC waits for the rest of a sequence.
    Millis escapeDelay = InputDecoder::kEscapeTimeout;

    /// What the environment asks for: the palette that TERM, COLORTERM and
    /// NO_COLOR describe, and the ESC wait set by ESCDELAY.
    static Options FromEnvironment();
  };
  TerminalHost() : TerminalHost(Options{}) {}
  explicit TerminalHost(Options options) : options_(options) {
    renderer_.setStyle(options.style);
    decoder_.setEscapeTimeout(options.escapeDelay);
  }
  ~TerminalHost() override { stop(); }

  /// Takes over the terminal. Returns a readable reason when it cannot (for
  /// instance when standard input or output is not a terminal).
  std::optional<std::string> start();
  /// Gives the terminal back exactly as it was. Safe to call twice.
  void stop() { session_.leave(); }

  std::uint32_t clockHundredths() override;
  /// Brings the terminal up to date with the page and the mouse cursor, hands
  /// over the keys and mouse reports that have arrived (keys beyond the room
  /// in the keyboard buffer wait for the program to read some) and, when
  /// nothing new came, waits briefly for some. Mouse reporting is turned on at the first
  /// poll of a machine that has a mouse driver.
  void poll(Machine& machine) override;

 private:
  class Delivery;
  bool readInput(Machine& machine, Millis now);  // true when any byte arrived
  bool render(Machine& machine);                 // true when the screen changed
  void noteSignals();

  Options options_;
  SteadyTimeOfDay timeOfDay_{LocalMillisSinceMidnight, UptimeMillis};
  TerminalSession session_;
  InputDecoder decoder_;
  Renderer renderer_;
  // Keys the BIOS buffer had no room for (a paste), handed over as it drains.
  PendingKeys pendingKeys_;
  bool mouseChecked_ = false;
  // The page cell of the last mouse report and the buttons it held.
  PointerTracker pointer_;
  Millis lastActivity_ = 0;
  std::array<char, 4096> buffer_{};
};

}  // namespace vxk::platform::terminal
