#include "bench/pty_sink.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/hosts/terminal/posix_terminal.h"

namespace vxk::bench {

namespace {
// An application program command no renderer sends, so that it can only
// be the sink's own mark.
constexpr std::string_view kMark = "\x1b_vxk-pty-sink-mark\x1b\\";
}  // namespace

PtySink::PtySink() {
  termios mode{};
  ::cfmakeraw(&mode);
  winsize size{25, 80, 0, 0};
  if (::openpty(&master_, &slave_, nullptr, &mode, &size) != 0) {
    throw std::runtime_error(std::string("openpty failed: ") + std::strerror(errno));
  }
  writtenBefore_ = ProcessWrites().bytes;
  drainer_ = std::thread([this] { drain(); });
}

PtySink::~PtySink() {
  stop_ = true;
  drainer_.join();
  ::close(slave_);
  ::close(master_);
}

void PtySink::drain() {
  char buffer[65536];
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) continue;
    {
      const std::lock_guard lock(recordingLock_);
      if (recording_) recorded_.append(buffer, static_cast<std::size_t>(n));
    }
    recordingGrew_.notify_all();
    drained_ += static_cast<std::size_t>(n);
  }
}

void PtySink::record(bool on) {
  const std::lock_guard lock(recordingLock_);
  recording_ = on;
}

std::string PtySink::takeRecording() {
  if (!platform::terminal::WriteAll(slave_, kMark)) {
    throw std::runtime_error(std::string("cannot write to the terminal: ") + std::strerror(errno));
  }
  std::unique_lock lock(recordingLock_);
  if (!recording_) throw std::logic_error("PtySink::takeRecording while not recording");
  std::size_t mark = std::string::npos;
  const bool came = recordingGrew_.wait_for(lock, std::chrono::seconds(10), [&] {
    mark = recorded_.find(kMark);
    return mark != std::string::npos;
  });
  if (!came) throw std::runtime_error("the terminal's reader never received the mark");
  std::string taken = recorded_.substr(0, mark);
  recorded_.erase(0, mark + kMark.size());
  return taken;
}

std::size_t PtySink::drained() {
  // Whatever was written is on its way through the terminal already; the
  // reader has it within moments. The kernel's count of bytes written may
  // also hold a sanitizer's own writes elsewhere: a terminal with nothing
  // left to read that has stayed quiet for 50 ms counts as drained, and
  // the bytes that never came are not expected again.
  const std::size_t expected = ProcessWrites().bytes - writtenBefore_;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  std::size_t last = drained_;
  auto quietSince = std::chrono::steady_clock::now();
  while (drained_ < expected) {
    const auto now = std::chrono::steady_clock::now();
    int pending = 0;
    if (drained_ != last || ::ioctl(master_, FIONREAD, &pending) != 0 || pending > 0) {
      last = drained_;
      quietSince = now;
    } else if (now - quietSince > std::chrono::milliseconds(50) || now > giveUp) {
      writtenBefore_ += expected - drained_;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return drained_;
}

WriteCounts ProcessWrites() {
  static const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
  char text[512];
  const ssize_t n = fd < 0 ? -1 : ::pread(fd, text, sizeof text - 1, 0);
  WriteCounts counts;
  if (n <= 0) return counts;
  text[n] = '\0';
  unsigned long long value = 0;
  if (const char* at = std::strstr(text, "syscw:"); at && std::sscanf(at, "syscw: %llu", &value))
    counts.calls = value;
  if (const char* at = std::strstr(text, "wchar:"); at && std::sscanf(at, "wchar: %llu", &value))
    counts.bytes = value;
  return counts;
}

}  // namespace vxk::bench
