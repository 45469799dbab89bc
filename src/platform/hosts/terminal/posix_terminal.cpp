#include "platform/hosts/terminal/posix_terminal.h"

#include <poll.h>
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

InputState ReadAvailable(int fd, char* buffer, std::size_t capacity, std::size_t& length) {
  length = 0;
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

InputState WaitForInput(int fd, Millis timeout) {
  pollfd p{fd, POLLIN, 0};
  const int n = ::poll(&p, 1, static_cast<int>(timeout));
  if (n <= 0) return InputState::Nothing;  // timed out, or a signal came
  // A hung-up terminal also reports POLLIN, but in raw mode a read then
  // gives 0 bytes just as it does when nothing was typed: the hang-up has to
  // be seen here, or every later poll returns at once.
  if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return InputState::Gone;
  if ((p.revents & POLLIN) != 0) return InputState::Data;
  return InputState::Nothing;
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
