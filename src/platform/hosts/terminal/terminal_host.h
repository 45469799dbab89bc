#pragma once
// The emulated PC on a real terminal: the page drawn on it, its keys and
// mouse reports fed to the machine, the local time of day as the clock.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/host.h"
#include "platform/hosts/terminal/input_decoder.h"
#include "platform/hosts/terminal/pending_keys.h"
#include "platform/hosts/terminal/render_style.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/hosts/terminal/terminal_session.h"
#include "platform/pointer_tracker.h"

namespace vxk::platform::terminal {

/// Thrown from a poll when the terminal has hung up: no more input can come.
class TerminalGone : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalHost : public Host {
 public:
  /// How long a poll with nothing new waits for input: short enough that a
  /// program's polling loop still sees time pass smoothly, long enough that
  /// it does not keep a processor busy. Input ends the wait at once.
  static constexpr Millis kIdleWait = 10;
  /// Once neither input nor a change of the screen has come for a while, the
  /// program is only waiting for the user: fewer wake-ups then. Each wake-up
  /// costs the kernel far more than the poll itself, so this sets the idle
  /// processor use. One tick of the PC's clock (1/18.2 s): timed waits were
  /// never finer than that.
  static constexpr Millis kRestingWait = 55;
  static constexpr Millis kRestAfter = 1000;
  /// Quiet for longer still, the user has stepped away: two ticks. A timed
  /// wait that began this long after the last change is a long one, and
  /// ends at most a few tenths of a second late.
  static constexpr Millis kDeepRestWait = 110;
  static constexpr Millis kDeepRestAfter = 10000;

  /// How long a poll with nothing new waits, `quiet` milliseconds after the
  /// last input or change of the screen.
  static constexpr Millis WaitAfterQuiet(Millis quiet) {
    if (quiet >= kDeepRestAfter) return kDeepRestWait;
    return quiet >= kRestAfter ? kRestingWait : kIdleWait;
  }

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
  TerminalSession session_;
  InputDecoder decoder_;
  Renderer renderer_;
  // Keys the BIOS buffer had no room for (a paste), handed over as it drains.
  PendingKeys pendingKeys_;
  bool mouseChecked_ = false;
  PointerTracker pointer_;
  Millis lastActivity_ = 0;
  std::array<char, 4096> buffer_{};
};

}  // namespace vxk::platform::terminal
