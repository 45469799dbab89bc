#pragma once
// The console's own state and clock; its services are declared in the
// public header.

#include <cstdint>

#include "vxk/console.h"

namespace vxk::screen {

/// The console's state for the whole run.
struct ConsoleState {
  int foreground = 7, background = 0, border = 0;
  std::uint8_t attribute = 0x07;
  int cursorRow = 1, cursorColumn = 1;
};
/// The state of the console on the installed machine.
ConsoleState& Console();

/// The time of day counted on from a first reading, for waits that must end
/// even when they cross midnight, where the time of day starts again at 0.
/// Each reading smaller than the one before starts a new day. Before any
/// wrap the value is the reading itself, so a comparison with an end time
/// computed in single precision is the plain one.
class RunningClock {
 public:
  /// `first` is the time of day read at the start of the wait.
  explicit RunningClock(float first) : previous_(first) {}
  /// Reads the time of day once: seconds since the midnight before `first`.
  double read();

 private:
  float previous_;
  double days_ = 0.0;
};

}  // namespace vxk::screen
