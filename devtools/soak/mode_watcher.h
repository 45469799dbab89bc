#pragma once
// Follows what the program writes to its terminal for the modes it turns on
// and off: the alternate screen (which says when the program holds the
// terminal), the text cursor, mouse reporting and synchronized output; and
// notices a sanitizer's report in the stream. Pure: bytes in, in pieces cut
// anywhere, as reads give them.

#include <string>
#include <string_view>

namespace vxk::soak {

struct TerminalModes {
  bool alternateScreen = false;
  bool cursorHidden = false;
  bool mouseReporting = false;  // any of the X10, normal, button, any-motion, SGR, urxvt modes
  bool synchronizedOutput = false;
  bool operator==(const TerminalModes&) const = default;
};

class ModeWatcher {
 public:
  void feed(std::string_view bytes);

  const TerminalModes& modes() const { return modes_; }
  /// Whether the program holds the terminal: it entered the alternate
  /// screen and has not left it.
  bool holdsTerminal() const { return modes_.alternateScreen; }
  /// How often the program entered the alternate screen.
  int entries() const { return entries_; }
  /// Whether a sanitizer's report went by.
  bool sawSanitizerReport() const { return sanitizerReport_; }

 private:
  void byte(char c);
  void privateMode(bool on);
  void watchForReport(char c);

  enum class State { Ground, Escape, Csi };
  State state_ = State::Ground;
  std::string parameters_;  // of the control sequence being read, bounded
  TerminalModes modes_;
  int entries_ = 0;
  std::string tail_;  // the last bytes, for a report's words split across reads
  bool sanitizerReport_ = false;
  int mouseModes_ = 0;  // one bit per mouse reporting mode that is on
};

}  // namespace vxk::soak
