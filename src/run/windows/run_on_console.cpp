// RunOnTerminal on Windows: the emulated PC on this console for the length
// of one program. The console's colour table is set to the VGA's, so every
// palette shows the PC's exact colours; --ascii still draws ASCII shapes.

#include "platform/hosts/windows_console/console_host.h"
#include "run/one_program.h"
#include "run/program_on_host.h"
#include "vxk/run.h"

namespace vxk {

int RunOnTerminal(const std::function<void()>& program, const TerminalOptions& options) {
  if (run::ProgramRunning()) return run::RefuseSecondRun(options.name);
  run::RunMessages messages;  // made before the host, written after it gave the console back
  platform::console::ConsoleHost host(platform::console::ConsoleHost::Options{options.ascii});
  if (auto error = host.start()) {
    messages.report(options.name, *error + "; it needs a console to run in.");
    return 1;
  }
  return run::RunProgramOn(host, options.mouse, program, messages, options.name);
}

}  // namespace vxk
