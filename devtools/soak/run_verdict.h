#pragma once
// Whether one run of the program ended well: as it was told to, with the
// terminal given back exactly as it was found. Pure: the soak gathers what
// happened, this judges it.

#include <termios.h>

#include <string>
#include <vector>

#include "soak/mode_watcher.h"

namespace vxk::soak {

struct RunRecord {
  int waitStatus = 0;  // as waitpid gives it
  int signalSent = 0;  // the terminating signal the soak sent, or 0
  termios settingsBefore{};
  termios settingsAfter{};
  TerminalModes modesAtEnd;   // as the program's output left them
  bool tookTerminal = false;  // it entered the alternate screen at all
  bool sanitizerReport = false;
  std::string trouble;  // what went wrong on the way (a stop not honoured, a hang), if anything
};

/// What differs between two sets of terminal settings (the fields `stty -g`
/// shows: the four mode words, the control characters and the speeds);
/// empty when nothing does.
std::string SettingsChange(const termios& before, const termios& after);

/// Everything that was wrong with the run; empty when it ended well.
std::vector<std::string> Verdict(const RunRecord& run);

/// How a wait status reads: "exit 0", "killed by SIGTERM", ...
std::string DescribeStatus(int waitStatus);

}  // namespace vxk::soak
