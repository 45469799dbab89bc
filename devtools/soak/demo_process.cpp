#include "soak/demo_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vxk::soak {

namespace {

struct ShellReport {
  int status = 0;
  long peakKib = -1;
};

bool ReadAll(int fd, void* data, std::size_t size) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void WriteAll(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
}

// The program, in a process group of its own that the terminal shows in
// its foreground. SIGTTOU is ignored for the handover alone: a background
// group may not take the terminal otherwise.
[[noreturn]] void StartProgram(const std::vector<std::string>& argv,
                               const std::vector<std::string>& environment) {
  // As a terminal starts its shell: every signal at its default and none
  // blocked. A soak started with nohup or in the background of a script
  // ignores SIGHUP, SIGINT and SIGQUIT, and an ignored signal stays ignored
  // across exec; the program rightly keeps it so, and would never end.
  for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::setpgid(0, 0);
  ::signal(SIGTTOU, SIG_IGN);
  ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
  ::signal(SIGTTOU, SIG_DFL);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT ends it; leave no core files behind
  for (const std::string& variable : environment) ::putenv(const_cast<char*>(variable.c_str()));
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execv(args[0], args.data());
  std::_Exit(127);
}

// The session leader: waits for the go, starts the program, reports its pid
// and, when it has ended, its wait status and peak memory.
[[noreturn]] void Shell(int go, int report, const std::vector<std::string>& argv,
                        const std::vector<std::string>& environment) {
  char byte = 0;
  if (!ReadAll(go, &byte, 1)) std::_Exit(1);
  const pid_t program = ::fork();
  if (program == 0) StartProgram(argv, environment);
  ::setpgid(program, program);
  WriteAll(report, &program, sizeof program);
  ShellReport result;
  rusage usage{};
  while (::wait4(program, &result.status, 0, &usage) < 0 && errno == EINTR) {
  }
  result.peakKib = usage.ru_maxrss;
  WriteAll(report, &result, sizeof result);
  std::_Exit(0);
}

}  // namespace

DemoProcess::DemoProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment, TerminalSize size) {
  int go[2], report[2];
  if (::pipe(go) != 0) throw std::runtime_error("pipe failed");
  if (::pipe(report) != 0) throw std::runtime_error("pipe failed");
  winsize window{static_cast<unsigned short>(size.rows), static_cast<unsigned short>(size.columns),
                 0, 0};
  shell_ = ::forkpty(&master_, nullptr, nullptr, &window);
  if (shell_ < 0) throw std::runtime_error("forkpty failed");
  if (shell_ == 0) {
    ::close(go[1]);
    ::close(report[0]);
    Shell(go[0], report[1], argv, environment);
  }
  ::close(go[0]);
  ::close(report[1]);
  report_ = report[0];
  slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
  if (slave_ < 0) throw std::runtime_error("cannot open the terminal's other end");
  ::tcgetattr(slave_, &before_);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  WriteAll(go[1], "g", 1);
  ::close(go[1]);
  if (!ReadAll(report_, &pid_, sizeof pid_)) throw std::runtime_error("the program did not start");
}

DemoProcess::~DemoProcess() {
  if (!status_) kill();
  ::close(master_);
  ::close(slave_);
  ::close(report_);
  ::waitpid(shell_, nullptr, 0);
}

termios DemoProcess::settingsNow() const {
  termios now{};
  ::tcgetattr(slave_, &now);
  return now;
}

void DemoProcess::exchange(std::chrono::milliseconds limit, std::string& output) {
  std::array<pollfd, 2> fds{
      pollfd{master_, static_cast<short>(POLLIN | (typing_.empty() ? 0 : POLLOUT)), 0},
      pollfd{report_, POLLIN, 0}};
  if (::poll(fds.data(), fds.size(), static_cast<int>(limit.count())) <= 0) return;
  drain(output);
  if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) {
    readStatus();
    drain(output);  // what it wrote before it ended is all there to read now
  }
}

void DemoProcess::typeSome() {
  if (typing_.empty()) return;
  const ssize_t n = ::write(master_, typing_.data(), typing_.size());  // non-blocking
  if (n > 0) typing_.erase(0, static_cast<std::size_t>(n));
}

void DemoProcess::drain(std::string& output) {
  std::array<char, 16384> buffer{};
  for (ssize_t n; (n = ::read(master_, buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

void DemoProcess::readStatus() {
  if (status_) return;
  ShellReport result;
  if (!ReadAll(report_, &result, sizeof result)) result.status = -1;
  status_ = result.status;
  peakKib_ = result.peakKib;
}

std::optional<int> DemoProcess::ended() {
  return status_;
}

void DemoProcess::resize(TerminalSize size) {
  const winsize window{static_cast<unsigned short>(size.rows),
                       static_cast<unsigned short>(size.columns), 0, 0};
  ::ioctl(master_, TIOCSWINSZ, &window);  // the terminal sends SIGWINCH to its foreground
}

void DemoProcess::signal(int number) {
  ::kill(pid_, number);
}

void DemoProcess::kill() {
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    readStatus();
  }
}

bool DemoProcess::stopped() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(file, line);
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'T';
}

long DemoProcess::residentKib() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace vxk::soak
