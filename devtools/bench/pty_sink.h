#pragma once
// An 80x25 pseudo-terminal in raw mode standing in for the user's terminal:
// a renderer writes to its slave side while a thread drains the master side,
// so that writes never block on a full buffer.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace vxk::bench {

/// This process's write calls and bytes written so far, from /proc/self/io:
/// the kernel's own count, whoever made the calls.
struct WriteCounts {
  std::size_t calls = 0;
  std::size_t bytes = 0;
};
WriteCounts ProcessWrites();

class PtySink {
 public:
  PtySink();
  ~PtySink();
  PtySink(const PtySink&) = delete;
  PtySink& operator=(const PtySink&) = delete;

  /// The terminal side a renderer writes to.
  int terminalFd() const { return slave_; }
  /// Waits until the terminal has received every byte this process has
  /// written since the sink was made (all of it goes there while it is in
  /// use), or a second has passed; returns the bytes received.
  std::size_t drained();
  /// Keeps a copy of what reaches the terminal from now on.
  void record(bool on);
  /// While recording: everything written to the terminal before this call
  /// that was not taken yet. A mark written through the terminal after it
  /// tells when the last byte has come (no quiet spell is taken for the
  /// end), and is taken out again. Throws std::runtime_error when the mark
  /// does not come back within ten seconds: the reader is stuck.
  std::string takeRecording();

 private:
  void drain();

  int master_ = -1, slave_ = -1;
  std::size_t writtenBefore_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> drained_{0};
  std::mutex recordingLock_;
  std::condition_variable recordingGrew_;
  bool recording_ = false;
  std::string recorded_;
  std::thread drainer_;
};

}  // namespace vxk::bench
