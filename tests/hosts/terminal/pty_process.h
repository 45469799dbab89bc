#pragma once
// A process on a pseudo-terminal, for tests that need a real terminal: the
// test holds the master side, writes what a user would type and reads what
// the process shows. Waits are bounded by a generous timeout that only a
// failing test ever reaches.

#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vxk::testing {

class PtyProcess {
 public:
  static constexpr int kTimeoutMs = 10000;

  /// Runs `body` in a child process whose standard input, output and error
  /// are a new pseudo-terminal of `rows` by `columns`; the child ends with
  /// the body's result (99 when it throws).
  static PtyProcess Fork(int rows, int columns, const std::function<int()>& body);
  /// Runs the program `argv[0]` with its arguments on a new pseudo-terminal.
  static PtyProcess Spawn(int rows, int columns, const std::vector<std::string>& argv);

  PtyProcess(PtyProcess&& other) noexcept;
  PtyProcess& operator=(PtyProcess&&) = delete;
  ~PtyProcess();

  void write(std::string_view bytes);
  /// Reads the process's output until `done` holds for all read so far, or
  /// the process has ended and everything is read. Returns whether `done` held.
  bool readUntil(const std::function<bool(const std::string&)>& done);
  /// Everything read so far.
  const std::string& output() const { return output_; }

  /// The terminal's modes as the process left them.
  termios modes() const;
  void signal(int number);
  /// Waits until the process has stopped; false if it ended instead.
  bool waitStopped();
  /// Gives the terminal a new size; the process is told with SIGWINCH.
  void resize(int rows, int columns);
  /// Reads output for up to `ms` milliseconds or until the process has
  /// closed the terminal; true when it has.
  bool closedWithin(int ms);
  /// Closes the terminal, as when its window is closed, and waits up to the
  /// timeout for the process to end. Returns its wait status, or -1 when it
  /// went on running (it is then killed).
  int hangUp();
  /// Waits up to `ms` milliseconds for the process to end without reading
  /// its output, as a terminal that has stopped reading would; true when it
  /// ended (wait() then gives its status).
  bool endedWithin(int ms);
  pid_t pid() const { return pid_; }
  /// Waits for the end of the process (reading its remaining output) and
  /// returns its wait status. A process that does not end within the timeout
  /// is killed.
  int wait();

  /// The modes a new pseudo-terminal starts with.
  const termios& initialModes() const { return initial_; }

 private:
  PtyProcess(pid_t pid, int master, const termios& initial);

  pid_t pid_;
  int master_;
  termios initial_;
  std::string output_;
  bool ended_ = false;
  int status_ = 0;
};

/// The result of a program run without a terminal.
struct RunResult {
  int status = 0;  // wait status
  std::string out, err;
};
/// Runs the program with its standard input from `stdinFd` (or /dev/null when
/// it is -1) and its output and error into pipes.
RunResult RunCaptured(const std::vector<std::string>& argv, int stdinFd = -1);

/// A wait status as one number: the exit status of a process that exited,
/// minus the status of one that did not (a signal), so a test can compare.
int ExitStatus(int waitStatus);

/// How many times `part` stands in `text` (in a program's output, say).
std::size_t Occurrences(std::string_view text, std::string_view part);

}  // namespace vxk::testing
