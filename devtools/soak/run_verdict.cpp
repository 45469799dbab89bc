#include "soak/run_verdict.h"

#include <sys/wait.h>

#include <cstring>
#include <string_view>

namespace vxk::soak {

namespace {

std::string SignalName(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  return abbreviation != nullptr ? std::string("SIG") + abbreviation
                                 : "signal " + std::to_string(signal);
}

void Compare(std::string& out, std::string_view name, unsigned long before, unsigned long after) {
  if (before == after) return;
  if (!out.empty()) out += ", ";
  out += std::string(name) + " " + std::to_string(before) + " -> " + std::to_string(after);
}

}  // namespace

std::string SettingsChange(const termios& before, const termios& after) {
  std::string out;
  Compare(out, "iflag", before.c_iflag, after.c_iflag);
  Compare(out, "oflag", before.c_oflag, after.c_oflag);
  Compare(out, "cflag", before.c_cflag, after.c_cflag);
  Compare(out, "lflag", before.c_lflag, after.c_lflag);
  Compare(out, "ispeed", cfgetispeed(&before), cfgetispeed(&after));
  Compare(out, "ospeed", cfgetospeed(&before), cfgetospeed(&after));
  for (std::size_t i = 0; i < NCCS; ++i) {
    Compare(out, "cc[" + std::to_string(i) + "]", before.c_cc[i], after.c_cc[i]);
  }
  return out;
}

std::string DescribeStatus(int waitStatus) {
  if (WIFEXITED(waitStatus)) return "exit " + std::to_string(WEXITSTATUS(waitStatus));
  if (WIFSIGNALED(waitStatus)) return "killed by " + SignalName(WTERMSIG(waitStatus));
  return "wait status " + std::to_string(waitStatus);
}

std::vector<std::string> Verdict(const RunRecord& run) {
  std::vector<std::string> wrong;
  const bool exitedWell = WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) == 0;
  const bool endedBySignalSent = run.signalSent != 0 && WIFSIGNALED(run.waitStatus) &&
                                 WTERMSIG(run.waitStatus) == run.signalSent;
  if (!exitedWell && !endedBySignalSent) {
    std::string expected = "exit 0";
    if (run.signalSent != 0) expected += " or " + SignalName(run.signalSent);
    wrong.push_back("ended with " + DescribeStatus(run.waitStatus) + ", not " + expected);
  }
  if (const std::string change = SettingsChange(run.settingsBefore, run.settingsAfter);
      !change.empty()) {
    wrong.push_back("terminal settings not restored: " + change);
  }
  if (!run.tookTerminal) wrong.push_back("never took the terminal (no alternate screen)");
  const TerminalModes& modes = run.modesAtEnd;
  if (modes.alternateScreen) wrong.push_back("left the terminal on the alternate screen");
  if (modes.cursorHidden) wrong.push_back("left the cursor hidden");
  if (modes.mouseReporting) wrong.push_back("left mouse reporting on");
  if (modes.synchronizedOutput) wrong.push_back("left synchronized output on");
  if (run.sanitizerReport) wrong.push_back("a sanitizer reported a fault");
  if (!run.trouble.empty()) wrong.push_back(run.trouble);
  return wrong;
}

}  // namespace vxk::soak
