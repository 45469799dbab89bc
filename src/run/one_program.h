#pragma once
// One program at a time in a process, the rule every way of running one
// keeps: the toolkit's state belongs to the one machine that is installed,
// and a terminal has one set of settings to give back. A run asked for
// inside a running program is refused and leaves the terminal and the
// running program as they were.

#include <string>

namespace vxk::run {

/// Whether a program runs in this process now, on any machine.
bool ProgramRunning();

/// The message that refuses a run asked for while a program runs, after
/// "<name>: ".
inline constexpr const char* kSecondRunRefused =
    "cannot start: a program is already running in this process (a run started inside "
    "it); one program runs at a time";

/// The answer of RunOnTerminal while a program runs: the refusal, with
/// `name`, on standard error, and the exit status 1. Nothing else happens.
int RefuseSecondRun(const std::string& name);

/// The messages of a run that covers the user's terminal with its screen,
/// for standard error: written when this object ends, so one that outlives
/// the host writes them once the terminal is back, where the user sees
/// them (written while the run holds the terminal, they would land on the
/// program's screen and vanish with it). A run refused inside this one
/// reports here too.
class RunMessages {
 public:
  RunMessages();
  ~RunMessages();
  RunMessages(const RunMessages&) = delete;
  RunMessages& operator=(const RunMessages&) = delete;

  /// "<name>: <text>" and a line break.
  void report(const std::string& name, const std::string& text);

 private:
  std::string waiting_;
  RunMessages* outer_;
};

}  // namespace vxk::run
