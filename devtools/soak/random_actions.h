#pragma once
// What the soak throws at the program, drawn from a seeded generator so that
// a failure can be replayed: keys, pastes, mouse reports good and bad, stray
// and cut escape sequences, resizes, stops and terminating signals, and the
// options of each run. Pure: the soak performs the actions; this only
// chooses them.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vxk::soak {

struct TerminalSize {
  int rows = 25;
  int columns = 80;
  bool operator==(const TerminalSize&) const = default;
};

enum class ActionKind {
  Keys,         // a few keys: printable, control, editing and function keys, UTF-8
  Paste,        // a paste, now and then a burst of thousands of characters
  Mouse,        // well-formed SGR mouse reports inside the terminal
  BadMouse,     // malformed, cut off, out of range or of the older forms
  StrayEscape,  // lone, cut and unknown escape sequences, bytes that are no UTF-8
  Resize,       // the terminal's new size: smaller than 80x25 and back
  Stop,         // a stop (Ctrl-Z typed or SIGTSTP sent) and, after a while, SIGCONT
  Signal,       // a terminating signal
};

struct Action {
  ActionKind kind = ActionKind::Keys;
  std::string bytes;   // what is typed (Keys, Paste, Mouse, BadMouse, StrayEscape)
  int count = 0;       // the keys, or the mouse reports, that `bytes` holds
  TerminalSize size;   // Resize
  bool typed = false;  // Stop: by the suspend key rather than by a signal
  int signal = 0;      // Signal
  int pauseMs = 0;     // the wait after it; for a stop, how long it lasts
};

class ActionGenerator {
 public:
  explicit ActionGenerator(std::uint64_t seed) : random_(seed) {}

  /// The next action, for a terminal of `size` (mouse reports fall inside it).
  Action next(TerminalSize size);
  /// The command-line options of the next run: with or without the mouse,
  /// a palette, ASCII-only now and then.
  std::vector<std::string> nextRunOptions();

 private:
  Action keys();
  Action paste();
  Action mouse(TerminalSize size);
  Action badMouse(TerminalSize size);
  Action strayEscape();
  Action resize(TerminalSize size);
  Action stop();
  Action signal();
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }

  std::mt19937_64 random_;  // its sequence is the same everywhere, unlike the distributions'
};

}  // namespace vxk::soak
