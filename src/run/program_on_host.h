#pragma once
// The part of every RunOnTerminal that does not depend on the host: the
// program run on a machine that stands on a host which has already taken
// the user's screen over, and the page it leaves shown before the host
// gives the screen back.

#include <exception>
#include <functional>
#include <string>

#include "platform/current.h"
#include "platform/machine.h"
#include "run/one_program.h"
#include "screen/program.h"

namespace vxk::run {

/// The program's exit status; 1 when an exception escaped it, reported in
/// `messages` under `name`. `Host` is a started host with
/// showFinalPage(const Machine&).
template <typename Host>
int RunProgramOn(Host& host, bool mouse, const std::function<void()>& program,
                 RunMessages& messages, const std::string& name) {
  try {
    platform::Machine machine(host, platform::Machine::Options{mouse});
    platform::MachineInstallation installation(machine);
    const int status = screen::RunProgram(program);
    host.showFinalPage(machine);
    return status;
  } catch (const std::exception& e) {
    messages.report(name, e.what());
  }
  return 1;
}

}  // namespace vxk::run
