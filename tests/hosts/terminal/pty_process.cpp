#include "pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace vxk::testing {

namespace {

std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
  std::vector<char*> result;
  for (const auto& a : argv) result.push_back(const_cast<char*>(a.c_str()));
  result.push_back(nullptr);
  return result;
}

// Appends what `fd` has until it ends or `done` holds; false on timeout.
bool Drain(int fd, std::string& into, const std::function<bool(const std::string&)>& done,
           int timeoutMs, bool& ended) {
  char buffer[4096];
  while (!done(into)) {
    if (ended) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;  // the bound a passing test never reaches
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ended = true;  // EIO on a pty whose other side has closed, 0 on a pipe
      continue;
    }
    into.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

PtyProcess::PtyProcess(pid_t pid, int master, const termios& initial)
    : pid_(pid), master_(master), initial_(initial) {}

PtyProcess::PtyProcess(PtyProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      master_(std::exchange(other.master_, -1)),
      initial_(other.initial_),
      output_(std::move(other.output_)),
      ended_(other.ended_),
      status_(other.status_) {}

PtyProcess::~PtyProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

PtyProcess PtyProcess::Fork(int rows, int columns, const std::function<int()>& body) {
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  // Read before the child runs: a child quick to take the terminal over
  // would otherwise have changed the modes already.
  termios initial{};
  ::tcgetattr(slave, &initial);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(master);
    ::login_tty(slave);
    int result = 99;
    try {
      result = body();
    } catch (...) {
    }
    std::_Exit(result);
  }
  ::close(slave);
  return PtyProcess(pid, master, initial);
}

PtyProcess PtyProcess::Spawn(int rows, int columns, const std::vector<std::string>& argv) {
  return Fork(rows, columns, [&argv] {
    auto args = ArgvOf(argv);
    ::execv(args[0], args.data());
    return 98;
  });
}

void PtyProcess::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot write to the pseudo-terminal");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool PtyProcess::readUntil(const std::function<bool(const std::string&)>& done) {
  return Drain(master_, output_, done, kTimeoutMs, ended_);
}

termios PtyProcess::modes() const {
  termios t{};
  ::tcgetattr(master_, &t);
  return t;
}

void PtyProcess::signal(int number) {
  ::kill(pid_, number);
}

bool PtyProcess::closedWithin(int ms) {
  Drain(
      master_, output_, [](const std::string&) { return false; }, ms, ended_);
  return ended_;
}

void PtyProcess::resize(int rows, int columns) {
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  ::ioctl(master_, TIOCSWINSZ, &size);
}

bool PtyProcess::waitStopped() {
  int status = 0;
  if (::waitpid(pid_, &status, WUNTRACED) != pid_) return false;
  if (WIFSTOPPED(status)) return true;
  status_ = status;
  pid_ = -1;
  return false;
}

int PtyProcess::hangUp() {
  ::close(master_);
  master_ = -1;
  for (int waited = 0; waited < kTimeoutMs; waited += 10) {
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
      pid_ = -1;
      return status_;
    }
    ::poll(nullptr, 0, 10);
  }
  return -1;
}

bool PtyProcess::endedWithin(int ms) {
  for (int waited = 0; pid_ > 0; waited += 10) {
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
      pid_ = -1;
      break;
    }
    if (waited >= ms) return false;
    ::poll(nullptr, 0, 10);
  }
  return true;
}

int PtyProcess::wait() {
  if (pid_ > 0) {
    if (!closedWithin(kTimeoutMs)) ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    pid_ = -1;
  }
  return status_;
}

RunResult RunCaptured(const std::vector<std::string>& argv, int stdinFd) {
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = stdinFd >= 0 ? stdinFd : ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    auto args = ArgvOf(argv);
    ::execv(args[0], args.data());
    std::_Exit(98);
  }
  ::close(out[1]);
  ::close(err[1]);
  RunResult result;
  bool ended = false;
  Drain(
      out[0], result.out, [](const std::string&) { return false; }, PtyProcess::kTimeoutMs, ended);
  ended = false;
  Drain(
      err[0], result.err, [](const std::string&) { return false; }, PtyProcess::kTimeoutMs, ended);
  ::close(out[0]);
  ::close(err[0]);
  ::waitpid(pid, &result.status, 0);
  return result;
}

int ExitStatus(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -waitStatus;
}

std::size_t Occurrences(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace vxk::testing
