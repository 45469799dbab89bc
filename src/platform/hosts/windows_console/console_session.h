#pragma once
// Takes over the Windows console for a full-screen program and gives it back
// exactly as it was, on every way out: a normal end, an exception unwinding
// through the owner, Ctrl-Break, Ctrl-C sent from outside, the window
// closed, a logoff or shutdown, an abort or an unhandled exception. The
// program draws on a screen buffer of its own, so the user's buffer (its
// contents, cursor and scroll position) is never touched, only hidden. One
// session at a time per process: a second would save the first one's modes
// and buffer as the console to give back. Windows only.

#include <optional>
#include <string>

namespace vxk::platform::console {

class ConsoleSession {
 public:
  using Handle = void*;  // a Win32 HANDLE, without <windows.h> in this header

  ConsoleSession() = default;
  ~ConsoleSession() { leave(); }
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  /// A screen buffer of the program's own made active, its cursor hidden,
  /// the VGA's colours in the colour table; input as key, window size and
  /// (once mouse input is enabled) mouse events, Ctrl-C an ordinary key.
  /// Returns a readable reason when standard input or output is not a
  /// console or cannot be set up, or when another session holds the console;
  /// nothing is changed then.
  std::optional<std::string> enter();
  /// Mouse events on, the console's own selection with the mouse (QuickEdit)
  /// off while the program runs.
  void enableMouse();
  /// Gives the console back as it was before enter(). Safe to call twice.
  void leave();
  bool active() const { return active_; }

  Handle input() const;
  /// The program's screen buffer.
  Handle output() const;

 private:
  bool active_ = false;
};

}  // namespace vxk::platform::console
