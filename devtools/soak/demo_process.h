#pragma once
// One run of the program on a pseudo-terminal of its own, started the way a
// shell starts a job: a session leader (the "shell") puts it in a process
// group of its own in the terminal's foreground, waits for it and passes
// its wait status on. So a stop is a real job-control stop, and a key the
// terminal turns into a signal reaches the program alone.

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soak/random_actions.h"

namespace vxk::soak {

class DemoProcess {
 public:
  /// Starts `argv` on a new terminal of `size`, with `environment` added to
  /// this process's. Throws std::runtime_error when it cannot.
  DemoProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
              TerminalSize size);
  ~DemoProcess();
  DemoProcess(const DemoProcess&) = delete;
  DemoProcess& operator=(const DemoProcess&) = delete;

  pid_t pid() const { return pid_; }
  /// The terminal's settings as the program found them.
  const termios& settingsBefore() const { return before_; }
  /// The terminal's settings now.
  termios settingsNow() const;

  /// Waits up to `limit` for output or for room to type, and reads what
  /// came (appended to `output`). Returns once something happened or the
  /// time is up.
  void exchange(std::chrono::milliseconds limit, std::string& output);
  /// Queues bytes to type; they go as the terminal takes them, by typeSome.
  void type(std::string_view bytes) { typing_.append(bytes); }
  /// Types as much of the queue as the terminal takes now. The caller asks
  /// only after it has looked at the output: the program may just have
  /// given the terminal back.
  void typeSome();
  /// Forgets the keys not yet typed.
  void dropTyping() { typing_.clear(); }
  bool typingPending() const { return !typing_.empty(); }
  void resize(TerminalSize size);
  void signal(int number);
  /// Whether the program is stopped (job control), from /proc.
  bool stopped() const;
  /// Its resident memory now, in KiB; -1 when gone.
  long residentKib() const;

  /// The wait status, once the program has ended and the shell said so.
  std::optional<int> ended();
  /// Its peak resident memory as the kernel accounted it at the end, in KiB.
  long peakResidentKib() const { return peakKib_; }
  /// Ends it at once (SIGKILL), for a run that hangs.
  void kill();

 private:
  void readStatus();
  void drain(std::string& output);

  int master_ = -1;
  int slave_ = -1;   // kept open, so the settings outlive the program's last close
  int report_ = -1;  // the shell's pipe: the program's pid, then its wait status
  pid_t shell_ = -1;
  pid_t pid_ = -1;
  termios before_{};
  std::string typing_;
  std::optional<int> status_;
  long peakKib_ = -1;
};

}  // namespace vxk::soak
