#include "platform/current.h"

#include <stdexcept>

namespace vxk::platform {

namespace {
Machine* installed = nullptr;
}

Machine& CurrentMachine() {
  if (installed == nullptr) throw std::logic_error("no machine is installed");
  return *installed;
}

bool MachineInstalled() {
  return installed != nullptr;
}

MachineInstallation::MachineInstallation(Machine& machine) {
  if (installed != nullptr) {
    throw std::logic_error(
        "a machine is already installed: one program runs at a time in a process");
  }
  installed = &machine;
}

MachineInstallation::~MachineInstallation() {
  installed = nullptr;
}

}  // namespace vxk::platform
