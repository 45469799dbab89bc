#pragma once
// vxk-demo running on a pseudo-terminal, watched from the outside the way
// a user's terminal would see it.

#include <sys/types.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vxk::measure {

using Clock = std::chrono::steady_clock;

class DemoOnPty {
 public:
  /// Starts `argv` on a new 80x25 pseudo-terminal.
  explicit DemoOnPty(const std::vector<std::string>& argv);
  ~DemoOnPty();
  DemoOnPty(const DemoOnPty&) = delete;
  DemoOnPty& operator=(const DemoOnPty&) = delete;

  bool running() const { return !ended_; }
  void type(const std::string& bytes);

  /// Reads output until none has come for `quiet`, or `limit` has passed.
  /// Returns true when it went quiet.
  bool settle(Clock::duration quiet, Clock::duration limit);
  /// Waits up to `limit` for the first byte of output; returns when it came.
  bool firstByte(Clock::duration limit, Clock::time_point& at);
  /// Reads output until `marker` has come (or `limit` has passed); gives
  /// when the read that completed it returned.
  bool until(std::string_view marker, Clock::duration limit, Clock::time_point& at);
  /// When the program was started, and when its first output was read.
  Clock::time_point started() const { return started_; }
  Clock::time_point firstOutput() const { return firstOutput_; }

  /// Everything read since the last call (at most its last 64 KiB), for
  /// finding a screen's text.
  std::string takeRecent() { return std::exchange(recent_, {}); }

  /// How many times the demo has gone to sleep so far (the kernel's
  /// voluntary context switches): each is a wake-up later.
  long voluntarySwitches() const;
  /// Processor time (user + system) the demo has used so far, from
  /// /proc/<pid>/stat, in seconds (a clock tick's resolution).
  double processorSeconds() const;
  /// The same from /proc/<pid>/schedstat, in nanoseconds' resolution; a
  /// negative value when the kernel does not keep it.
  double processorSecondsFine() const;

  /// The most memory the program has held resident so far (VmHWM), in KiB;
  /// -1 when the kernel does not say.
  long peakResidentKib() const;
  /// Ends the program and gives its peak resident memory as the kernel
  /// accounted it at the end (ru_maxrss), in KiB.
  long stop();

 private:
  /// Reads what came within `limit`; false on timeout or end. `readyAt`,
  /// when given, is when the output was there to read.
  bool readFor(Clock::duration limit, Clock::time_point* readyAt = nullptr,
               std::string_view* bytes = nullptr);

  pid_t pid_ = -1;
  bool reaped_ = false;
  long maxResidentKib_ = -1;
  Clock::time_point started_, firstOutput_;
  std::string seen_;
  std::string recent_;
  std::array<char, 8192> buffer_{};  // the output's tail, for markers split across reads
  int master_ = -1;
  bool ended_ = false;
};

}  // namespace vxk::measure
