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

MachineInstallation::MachineInstallation(Machine& machine) : previous_(installed) {
  installed = &machine;
}

MachineInstallation::~MachineInstallation() {
  installed = previous_;
}

}  // namespace vxk::platform
