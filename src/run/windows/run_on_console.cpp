// RunOnTerminal on Windows: the emulated PC on this console for the length
// of one program. The console's colour table is set to the VGA's, so every
// palette shows the PC's exact colours; --ascii still draws ASCII shapes.

#include <cstdio>
#include <exception>

#include "platform/current.h"
#include "platform/hosts/windows_console/console_host.h"
#include "platform/machine.h"
#include "screen/program.h"
#include "vxk/run.h"

namespace vxk {

int RunOnTerminal(const std::function<void()>& program, const TerminalOptions& options) {
  platform::console::ConsoleHost host(platform::console::ConsoleHost::Options{options.ascii});
  if (auto error = host.start()) {
    std::fprintf(stderr, "%s: %s; it needs a console to run in.\n", options.name.c_str(),
                 error->c_str());
    return 1;
  }
  try {
    platform::Machine machine(host, platform::Machine::Options{options.mouse});
    platform::MachineInstallation installation(machine);
    const int status = screen::RunProgram(program);
    host.showFinalPage(machine);
    return status;
  } catch (const std::exception& e) {
    host.stop();  // the message must land on the user's screen, not the page
    std::fprintf(stderr, "%s: %s\n", options.name.c_str(), e.what());
  }
  return 1;
}

}  // namespace vxk
