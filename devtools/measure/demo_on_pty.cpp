#include "measure/demo_on_pty.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace vxk::measure {

namespace {

// A number from /proc/<pid>/status, by its label ("VmHWM:"), or -1.
long StatusField(pid_t pid, std::string_view label) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.starts_with(label)) return std::stol(line.substr(label.size()));
  }
  return -1;
}

}  // namespace

DemoOnPty::DemoOnPty(const std::vector<std::string>& argv) {
  winsize size{25, 80, 0, 0};
  started_ = Clock::now();
  pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    std::_Exit(127);
  }
}

DemoOnPty::~DemoOnPty() {
  stop();
  ::close(master_);
}

long DemoOnPty::stop() {
  if (reaped_) return maxResidentKib_;
  ::kill(pid_, SIGTERM);
  while (readFor(std::chrono::milliseconds(200))) {
  }
  rusage usage{};
  if (::wait4(pid_, nullptr, 0, &usage) == pid_) maxResidentKib_ = usage.ru_maxrss;
  reaped_ = true;
  ended_ = true;
  return maxResidentKib_;
}

long DemoOnPty::peakResidentKib() const {
  return StatusField(pid_, "VmHWM:");
}

void DemoOnPty::type(const std::string& bytes) {
  if (::write(master_, bytes.data(), bytes.size()) < 0) ended_ = true;
}

bool DemoOnPty::readFor(Clock::duration limit, Clock::time_point* readyAt,
                        std::string_view* bytes) {
  if (ended_) return false;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
  pollfd p{master_, POLLIN, 0};
  const int ready = ::poll(&p, 1, static_cast<int>(ms));
  if (ready <= 0) return false;
  const auto readyNow = Clock::now();
  if (readyAt != nullptr) *readyAt = readyNow;
  const ssize_t n = ::read(master_, buffer_.data(), buffer_.size());
  if (n <= 0) {
    if (errno != EINTR) ended_ = true;
    return false;
  }
  if (firstOutput_ == Clock::time_point{}) firstOutput_ = readyNow;
  constexpr std::size_t kRecentKept = 64 * 1024;
  recent_.append(buffer_.data(), static_cast<std::size_t>(n));
  if (recent_.size() > kRecentKept) recent_.erase(0, recent_.size() - kRecentKept);
  if (bytes != nullptr) *bytes = std::string_view(buffer_.data(), static_cast<std::size_t>(n));
  return true;
}

bool DemoOnPty::until(std::string_view marker, Clock::duration limit, Clock::time_point& at) {
  const auto end = Clock::now() + limit;
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    std::string_view bytes;
    if (!readFor(std::max<Clock::duration>(end - now, std::chrono::milliseconds(1)), &at, &bytes)) {
      if (!running()) return false;
      continue;
    }
    seen_.append(bytes);
    if (seen_.find(marker) != std::string::npos) {
      seen_.clear();
      return true;
    }
    if (seen_.size() > marker.size()) seen_.erase(0, seen_.size() - marker.size());
  }
  return false;
}

bool DemoOnPty::settle(Clock::duration quiet, Clock::duration limit) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    if (!readFor(quiet)) return running();
  }
  return false;
}

bool DemoOnPty::firstByte(Clock::duration limit, Clock::time_point& at) {
  return readFor(limit, &at);
}

long DemoOnPty::voluntarySwitches() const {
  return StatusField(pid_, "voluntary_ctxt_switches:");
}

double DemoOnPty::processorSeconds() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(file, line);
  // The command name (field 2) may hold blanks: count fields after its ')'.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  double user = 0, system = 0;
  for (int number = 3; number <= 15 && rest >> field; ++number) {
    if (number == 14) user = std::stod(field);
    if (number == 15) system = std::stod(field);
  }
  return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double DemoOnPty::processorSecondsFine() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/schedstat");
  double nanoseconds = -1;
  if (!(file >> nanoseconds)) return -1;
  return nanoseconds / 1e9;
}

}  // namespace vxk::measure
