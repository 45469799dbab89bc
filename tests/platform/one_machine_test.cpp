// One installed machine at a time: a second installation is refused and
// leaves the machine that runs, and its units' per-run state, as they were.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/current.h"
#include "platform/hosts/headless/headless.h"
#include "platform/machine.h"

namespace vxk::platform {
namespace {

struct UnitState {
  int value = 0;
};

TEST(MachineInstallation, ASecondOneIsRefusedAndTheFirstRunsOnUntouched) {
  HeadlessHost host;
  Machine outer(host), inner(host);
  MachineInstallation installation(outer);
  PerMachine<UnitState>().value = 42;
  for (Machine* second : {&inner, &outer}) {
    SCOPED_TRACE(second == &outer ? "the same machine again" : "another machine");
    EXPECT_THROW(MachineInstallation{*second}, std::logic_error);
    EXPECT_EQ(&CurrentMachine(), &outer);
    EXPECT_EQ(PerMachine<UnitState>().value, 42);
  }
}

TEST(MachineInstallation, TheNextOneStartsAfreshOnceTheFirstHasEnded) {
  HeadlessHost host;
  Machine first(host), second(host);
  {
    MachineInstallation installation(first);
    PerMachine<UnitState>().value = 42;
  }
  EXPECT_FALSE(MachineInstalled());
  MachineInstallation installation(second);
  EXPECT_EQ(&CurrentMachine(), &second);
  EXPECT_EQ(PerMachine<UnitState>().value, 0);
}

}  // namespace
}  // namespace vxk::platform
