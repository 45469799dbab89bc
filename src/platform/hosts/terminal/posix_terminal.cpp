#include "platform/hosts/terminal/posix_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/steady_time_of_day.h"

namespace vxk::platform::terminal {

bool WriteAll(int fd, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

WriteOutcome WriteSome(int fd, std::string_view bytes) noexcept {
  const int flags = ::fcntl(fd, F_GETFL);
  const bool blocking = flags >= 0 && (flags & O_NONBLOCK) == 0;
  // The flag belongs to the terminal's open file, which the shell shares:
  // it is set for this write alone.
  if (blocking) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  WriteOutcome outcome;
  while (outcome.written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + outcome.written, bytes.size() - outcome.written);
    if (n > 0) {
      outcome.written += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      outcome.failed = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
      break;
    }
  }
  if (blocking) ::fcntl(fd, F_SETFL, flags);
  return outcome;
}

bool WriteBefore(int fd, std::string_view bytes, Millis deadline) noexcept {
  for (;;) {
    const WriteOutcome outcome = WriteSome(fd, bytes);
    bytes.remove_prefix(outcome.written);
    if (bytes.empty()) return true;
    if (outcome.failed) return false;
    const Millis now = SteadyMillis();
    if (now >= deadline) return false;
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(deadline - now));  // room, an error or a signal: try again
  }
}

namespace {

// The signals after which the terminal may no longer be in the owner's
// modes, or of the size it knows.
class HeldWakers {
 public:
  HeldWakers() {
    sigset_t wakers;
    sigemptyset(&wakers);
    for (int signal : {SIGWINCH, SIGCONT, SIGTSTP}) sigaddset(&wakers, signal);
    ::pthread_sigmask(SIG_BLOCK, &wakers, &before_);
  }
  ~HeldWakers() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  HeldWakers(const HeldWakers&) = delete;
  HeldWakers& operator=(const HeldWakers&) = delete;

  /// The mask to wait with: the held signals let through.
  const sigset_t& before() const { return before_; }

 private:
  sigset_t before_;
};

InputState ReadRaw(int fd, char* buffer, std::size_t capacity, std::size_t& length) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, capacity);
    if (n > 0) {
      length = static_cast<std::size_t>(n);
      return InputState::Data;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return InputState::Gone;
    return InputState::Nothing;
  }
}

}  // namespace

InputState ReadAvailable(int fd, char* buffer, std::size_t capacity, std::size_t& length,
                         const std::function<bool()>& noted) {
  length = 0;
  const HeldWakers held;
  if (noted()) return InputState::Nothing;
  return ReadRaw(fd, buffer, capacity, length);
}

namespace {

bool Failed(short events) {
  return (events & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

timespec TimespecOf(Millis millis) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(millis / 1000);
  t.tv_nsec = static_cast<long>(millis % 1000) * 1'000'000;
  return t;
}

}  // namespace

WaitResult WaitFor(const WaitRequest& request, const std::function<bool()>& noted) {
  pollfd fds[2] = {{request.input, POLLIN, 0}, {request.output, POLLOUT, 0}};
  const nfds_t count = request.output >= 0 ? 2 : 1;
  int n = -1;
  {
    const HeldWakers held;
    if (noted()) return WaitResult::Signal;
    const timespec timeout = TimespecOf(request.timeout.value_or(0));
    // The signals held back come through only while ppoll waits, and end
    // it: none can slip in between the question and the wait.
    n = ::ppoll(fds, count, request.timeout ? &timeout : nullptr, &held.before());
  }
  if (n < 0) return WaitResult::Signal;
  if (n == 0) return WaitResult::Timeout;
  // A hung-up terminal also reports POLLIN, but in raw mode a read then
  // gives 0 bytes just as it does when nothing was typed: the hang-up has to
  // be seen here, or every later poll returns at once.
  if (Failed(fds[0].revents) || (count == 2 && Failed(fds[1].revents))) return WaitResult::Gone;
  if ((fds[0].revents & POLLIN) != 0) return WaitResult::Input;
  return WaitResult::Room;
}

TerminalSize QuerySize(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return TerminalSize{0, 0};
  return TerminalSize{size.ws_row, size.ws_col};
}

Millis LocalMillisSinceMidnight() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  return MillisSinceMidnight(local.tm_hour, local.tm_min, local.tm_sec,
                             static_cast<int>(now.tv_nsec / 1'000'000));
}

Millis SteadyMillis() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<Millis>(now.tv_sec) * 1000 + static_cast<Millis>(now.tv_nsec / 1'000'000);
}

Millis UptimeMillis() {
#ifdef CLOCK_BOOTTIME
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<Millis>(now.tv_sec) * 1000 + static_cast<Millis>(now.tv_nsec / 1'000'000);
#else
  return SteadyMillis();  // a system without it: the time of day falls behind by a suspend
#endif
}

}  // namespace vxk::platform::terminal
