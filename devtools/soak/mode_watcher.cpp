#include "soak/mode_watcher.h"

#include <cstdlib>

namespace vxk::soak {

namespace {

constexpr std::size_t kLongestParameters = 64;
constexpr int kMouseModes[] = {9, 1000, 1002, 1003, 1005, 1006, 1015};
// What AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
// begin their reports with.
constexpr std::string_view kReportWords[] = {"Sanitizer:", "runtime error:"};
constexpr std::size_t kTail = 32;

}  // namespace

void ModeWatcher::feed(std::string_view bytes) {
  for (char c : bytes) {
    byte(c);
    watchForReport(c);
  }
}

void ModeWatcher::byte(char c) {
  switch (state_) {
    case State::Ground:
      if (c == '\x1b') state_ = State::Escape;
      return;
    case State::Escape:
      if (c == '[') {
        state_ = State::Csi;
        parameters_.clear();
      } else {
        state_ = c == '\x1b' ? State::Escape : State::Ground;
      }
      return;
    case State::Csi:
      if (c >= 0x20 && c <= 0x3F) {
        if (parameters_.size() < kLongestParameters) parameters_ += c;
        return;
      }
      state_ = c == '\x1b' ? State::Escape : State::Ground;
      if ((c == 'h' || c == 'l') && parameters_.starts_with('?')) privateMode(c == 'h');
      return;
  }
}

// "?1000;1006h" sets each of the modes it names.
void ModeWatcher::privateMode(bool on) {
  std::string_view rest = std::string_view(parameters_).substr(1);
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const int mode = std::atoi(std::string(rest.substr(0, end)).c_str());
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (mode == 1049) {
      if (on && !modes_.alternateScreen) ++entries_;
      modes_.alternateScreen = on;
    } else if (mode == 25) {
      modes_.cursorHidden = !on;
    } else if (mode == 2026) {
      modes_.synchronizedOutput = on;
    } else {
      for (std::size_t i = 0; i < std::size(kMouseModes); ++i) {
        if (kMouseModes[i] != mode) continue;
        mouseModes_ = on ? mouseModes_ | 1 << i : mouseModes_ & ~(1 << i);
      }
      modes_.mouseReporting = mouseModes_ != 0;
    }
  }
}

void ModeWatcher::watchForReport(char c) {
  tail_ += c;
  for (std::string_view words : kReportWords) {
    if (std::string_view(tail_).ends_with(words)) sanitizerReport_ = true;
  }
  if (tail_.size() > kTail) tail_.erase(0, tail_.size() - kTail);
}

}  // namespace vxk::soak
