#include "soak/random_actions.h"

#include <csignal>
#include <iterator>
#include <string_view>

namespace vxk::soak {

namespace {

// Keys as terminals send them: xterm, vt220 and Linux console forms, the
// answers the demo asks for, and the control keys that are ordinary keys to
// it (Ctrl-C, Ctrl-\). Ctrl-Z is left to the stops, which expect it.
constexpr std::string_view kSpecialKeys[] = {
    "\r",
    "\x1b",
    "\x7f",
    "\t",
    "\x03",
    "\x1c",
    "\x08",
    "\x1b[A",
    "\x1b[B",
    "\x1b[C",
    "\x1b[D",
    "\x1bOA",
    "\x1bOD",
    "\x1b[H",
    "\x1b[F",
    "\x1b[1~",
    "\x1b[4~",
    "\x1b[2~",
    "\x1b[3~",
    "\x1b[5~",
    "\x1b[6~",
    "\x1bOP",
    "\x1bOS",
    "\x1b[11~",
    "\x1b[15~",
    "\x1b[24~",
    "\x1b[[A",
    "\x1b[Z",
    "\x1b[1;5C",
    "\x1b[1;2A",
    "\x1bx",
    "\x1bq",
    "y",
    "Y",
    "n",
    "N",
    "\xc3\xa9",
    "\xc3\xb1",
    "\xe2\x94\x80",
    "\xe2\x96\x91",
    "\xf0\x9f\x98\x80",
};

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

}  // namespace

std::vector<std::string> ActionGenerator::nextRunOptions() {
  constexpr std::string_view kPalettes[] = {"auto", "vga", "16", "linux", "mono"};
  std::vector<std::string> options;
  if (below(4) == 0) options.emplace_back("--no-mouse");
  options.push_back("--palette=" + std::string(kPalettes[below(5)]));
  if (below(5) == 0) options.emplace_back("--ascii");
  return options;
}

Action ActionGenerator::next(TerminalSize size) {
  const int roll = below(1000);
  Action action = roll < 420   ? keys()
                  : roll < 460 ? paste()
                  : roll < 700 ? mouse(size)
                  : roll < 760 ? badMouse(size)
                  : roll < 840 ? strayEscape()
                  : roll < 960 ? resize(size)
                  : roll < 998 ? stop()
                               : signal();
  if (action.kind != ActionKind::Stop) {
    // Mostly a typist's quick succession; now and then a pause long enough
    // for a lone Esc to count and the program to go quiet.
    action.pauseMs = below(50) == 0 ? between(100, 1500) : between(0, 25);
  }
  return action;
}

Action ActionGenerator::keys() {
  Action action;
  action.kind = ActionKind::Keys;
  const int count = between(1, 8);
  for (int i = 0; i < count; ++i) {
    if (below(2) == 0) {
      action.bytes += static_cast<char>(between(0x20, 0x7E));
    } else {
      action.bytes += kSpecialKeys[below(static_cast<int>(std::size(kSpecialKeys)))];
    }
  }
  action.count = count;
  return action;
}

Action ActionGenerator::paste() {
  Action action;
  action.kind = ActionKind::Paste;
  action.count = below(5) == 0 ? between(1000, 6000) : between(20, 400);
  for (int i = 0; i < action.count; ++i) {
    const int roll = below(40);
    if (roll == 0) {
      action.bytes += '\r';
    } else if (roll == 1) {
      action.bytes += "\xc3\xa4";  // a character code page 437 has
    } else if (roll == 2) {
      action.bytes += "\xe4\xb8\xad";  // and one it has not
    } else {
      action.bytes += static_cast<char>(between(0x20, 0x7E));
    }
  }
  return action;
}

Action ActionGenerator::mouse(TerminalSize size) {
  // Buttons 0-2 pressed or released, motion with and without a button,
  // the wheel, with Shift, Alt and Ctrl now and then.
  constexpr int kButtons[] = {0, 1, 2, 32, 34, 35, 64, 65};
  Action action;
  action.kind = ActionKind::Mouse;
  action.count = between(1, 6);
  for (int i = 0; i < action.count; ++i) {
    int button = kButtons[below(static_cast<int>(std::size(kButtons)))];
    if (below(8) == 0) button |= 4 << below(3);
    const char final = below(3) == 0 ? 'm' : 'M';
    action.bytes += "\x1b[<" + std::to_string(button) + ';' +
                    std::to_string(between(1, size.columns)) + ';' +
                    std::to_string(between(1, size.rows)) + final;
  }
  return action;
}

Action ActionGenerator::badMouse(TerminalSize size) {
  const std::string column = std::to_string(between(1, size.columns));
  const std::string row = std::to_string(between(1, size.rows));
  const std::string forms[] = {
      "\x1b[<;;M",
      "\x1b[<0;" + column + "M",
      "\x1b[<0;0;0M",
      "\x1b[<0;-3;" + row + "M",
      "\x1b[<99999999999999999999;" + column + ";" + row + "M",
      "\x1b[<0;" + std::to_string(between(size.columns + 1, 100000)) + ";" + row + "m",
      "\x1b[<0;" + column + ";" + std::to_string(between(size.rows + 1, 100000)) + "M",
      "\x1b[<0;" + column + ";" + row + ";7;9M",
      "\x1b[<0;" + column,  // cut off; what follows is the next action's
      "\x1b[<" + std::string(300, '9'),
      std::string("\x1b[M") + static_cast<char>(between(32, 255)) +
          static_cast<char>(between(32, 255)) + static_cast<char>(between(32, 255)),
      "\x1b[M",
      "\x1b[32;" + column + ";" + row + "M",  // urxvt's form
      "\x1b[<0;" + column + ";" + row + "X",
  };
  Action action;
  action.kind = ActionKind::BadMouse;
  action.bytes = forms[below(static_cast<int>(std::size(forms)))];
  action.count = 1;
  return action;
}

Action ActionGenerator::strayEscape() {
  const std::string forms[] = {
      "\x1b",
      "\x1b[",
      "\x1b[?",
      "\x1b[1;",
      "\x1bO",
      "\x1b\x1b\x1b",
      "\x1b[" + std::string(static_cast<std::size_t>(between(1, 400)), '1') + "~",
      "\x1b[999;999;999;999;999;999;999;999;999q",
      "\x1b]0;a title\x07",
      "\x1bPq#0;2;0;0;0\x1b\\",
      "\x1b[200~pasted\x1b[201~",
      std::string(1, static_cast<char>(between(0x80, 0xFF))),
      std::string("\xe2\x94"),  // UTF-8 cut short
      std::string(static_cast<std::size_t>(between(1, 4)), '\0'),
      "\x1b[" + std::string(1, static_cast<char>(between(0x20, 0x7E))),
  };
  Action action;
  action.kind = ActionKind::StrayEscape;
  action.bytes = forms[below(static_cast<int>(std::size(forms)))];
  action.count = 1;
  return action;
}

Action ActionGenerator::resize(TerminalSize size) {
  Action action;
  action.kind = ActionKind::Resize;
  const bool small = size.rows < 25 || size.columns < 80;
  if (small || below(2) == 0) {
    // Back to a size that shows the page: 80x25 itself, or larger.
    action.size = below(2) == 0 ? TerminalSize{} : TerminalSize{between(25, 60), between(80, 200)};
  } else {
    action.size = TerminalSize{between(1, 30), between(1, 100)};
    if (action.size.rows >= 25 && action.size.columns >= 80) action.size.rows = between(1, 24);
  }
  return action;
}

Action ActionGenerator::stop() {
  Action action;
  action.kind = ActionKind::Stop;
  action.typed = below(2) == 0;
  action.pauseMs = between(20, 600);
  return action;
}

Action ActionGenerator::signal() {
  Action action;
  action.kind = ActionKind::Signal;
  action.signal = kSignals[below(static_cast<int>(std::size(kSignals)))];
  return action;
}

}  // namespace vxk::soak
