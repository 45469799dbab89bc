#pragma once
// Takes over a terminal for a full-screen program and gives it back exactly
// as it was, on every way out: a normal end, an exception unwinding through
// the owner, std::exit, or a terminating signal sent from outside (SIGTERM,
// SIGHUP, SIGINT, SIGQUIT) or raised by a fault. One session at a time per
// process: a second would save the first one's raw mode as the settings to
// give back.

#include <optional>
#include <string>

namespace vxk::platform::terminal {

class TerminalSession {
 public:
  TerminalSession() = default;
  ~TerminalSession() { leave(); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  /// Raw mode (no echo, no line editing, no signals from keys, reads that
  /// never block), the alternate screen, the text cursor hidden, autowrap off.
  /// Returns a readable reason when `input` or `output` is not a terminal or
  /// cannot be set up, or when another session holds the terminal; nothing
  /// is changed then.
  std::optional<std::string> enter(int input, int output);
  /// Turns on mouse reporting: presses, releases and any motion, in SGR form.
  void enableMouse();
  /// Gives the terminal back as it was before enter(). Safe to call twice.
  void leave();
  /// Sets the terminal up again after the program was stopped (SIGTSTP gives
  /// the terminal back before stopping) and continued.
  void reapply();
  bool active() const { return active_; }

  /// Signals noticed since the last call, for the owner's next poll.
  static bool TakeResize();
  static bool TakeContinue();

 private:
  bool active_ = false;
};

}  // namespace vxk::platform::terminal
