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
#include "platform/hosts/terminal/repeat_probe.h"
#include "platform/hosts/terminal/terminal_session.h"
#include "platform/pointer_tracker.h"
#include "platform/poll_pacer.h"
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
    /// REP: Auto asks the terminal (RepeatProbe) and uses it for the kinds
    /// of glyph it proves; On uses it for all, Off never.
    RepeatChoice repeat = RepeatChoice::Auto;
    /// What is wrong with the environment, when something is (a VXK_REP
    /// the host does not know): the program should not run then.
    std::optional<std::string> badEnvironment;

    /// What the environment asks for: the palette that TERM, COLORTERM and
    /// NO_COLOR describe, the ESC wait set by ESCDELAY, and REP as VXK_REP
    /// says (Auto is Off on terminals known to repeat badly).
    static Options FromEnvironment();
  };
  TerminalHost() : TerminalHost(Options{}) {}
  explicit TerminalHost(Options options);
  ~TerminalHost() override { stop(); }

  /// Takes over the terminal. Returns a readable reason when it cannot (for
  /// instance when standard input or output is not a terminal).
  std::optional<std::string> start();
  /// Gives the terminal back exactly as it was. Safe to call twice.
  void stop() { session_.leave(); }
  /// Draws the page the program left at its end, so that a terminal without
  /// an alternate screen keeps showing it; a terminal that does not read is
  /// waited for a second at most.
  void showFinalPage(const Machine& machine);

  std::uint32_t clockHundredths() override;
  /// Hands over the keys and mouse reports that have arrived (keys beyond
  /// the room in the keyboard buffer wait for the program to read some;
  /// while the terminal is too small for the page, none: the program acts
  /// only on a screen the user can see), brings the terminal up to date
  /// with whole frames and, when the program waits, waits as PollPacer
  /// says: for input, for a resize or a return from a stop, and for room to
  /// write when the terminal has stopped reading. Mouse reporting is turned
  /// on at the first poll of a machine that has a mouse driver.
  void poll(Machine& machine) override;

 private:
  class Delivery;
  bool readInput(Machine& machine, Millis now);  // true when any byte arrived
  void render(const Machine& machine);
  void send(std::string_view bytes);
  bool flush();  // true when nothing is left to write
  void rest(Machine& machine, const PollPacer::Rest& rest, Millis now);
  bool takeSignals();
  void noteSignals(Millis now);
  void answered(int row, int column);

  Options options_;
  SteadyTimeOfDay timeOfDay_{LocalMillisSinceMidnight, UptimeMillis};
  TerminalSession session_;
  InputDecoder decoder_;
  Renderer renderer_;
  PollPacer pacer_;
  // Keys the BIOS buffer had no room for (a paste), handed over as it drains.
  PendingKeys pendingKeys_;
  bool mouseChecked_ = false;
  // The page cell of the last mouse report and the buttons it held.
  PointerTracker pointer_;
  RepeatProbe probe_;
  bool probeSent_ = false;
  // Output the terminal has not taken yet; no new frame is made until it
  // has, and the next one then catches up with the page.
  std::string pending_;
  // Signals taken from the session, for the next poll to act on.
  bool resized_ = false, continued_ = false;
  std::array<char, 4096> buffer_{};
};

}  // namespace vxk::platform::terminal
