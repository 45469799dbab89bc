#pragma once
// The machine the toolkit runs on. Like the one PC a DOS program has, there
// is one installed machine at a time; the program's main or a test installs
// it for the duration of a run. A second installation while one stands is
// refused: the units' per-run state belongs to one machine, and a run nested
// inside another would start it afresh under the outer program's feet.

#include <cstdint>

#include "platform/machine.h"

namespace vxk::platform {

/// The installed machine. Calling it with none installed is a programming
/// error and throws std::logic_error.
Machine& CurrentMachine();

/// Whether a machine is installed: a program runs in this process.
bool MachineInstalled();

/// Installs a machine for the lifetime of this object. Throws
/// std::logic_error, changing nothing, when a machine is already installed.
class MachineInstallation {
 public:
  explicit MachineInstallation(Machine& machine);
  ~MachineInstallation();
  MachineInstallation(const MachineInstallation&) = delete;
  MachineInstallation& operator=(const MachineInstallation&) = delete;
};

/// State that a unit of the program keeps for the whole run (the console's
/// colours, the mouse unit's latch, ...). It starts afresh, value-initialised,
/// for every machine that gets installed, so each run and each test begins
/// from the start-up state.
template <typename State>
State& PerMachine() {
  static State state{};
  static std::uint64_t owner = 0;
  const std::uint64_t current = CurrentMachine().serial();
  if (owner != current) {
    state = State{};
    owner = current;
  }
  return state;
}

}  // namespace vxk::platform
