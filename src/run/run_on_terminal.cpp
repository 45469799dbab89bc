// RunOnTerminal: the emulated PC on this terminal for the length of one
// program.

#include <cstdio>
#include <exception>
#include <utility>

#include "platform/current.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "platform/machine.h"
#include "screen/program.h"
#include "vxk/run.h"

namespace vxk {

namespace {

using platform::terminal::TerminalHost;

// What the environment asks for (ESCDELAY, and the palette unless one is
// named), then what the program asks for.
TerminalHost::Options HostOptions(const TerminalOptions& options) {
  TerminalHost::Options host = TerminalHost::Options::FromEnvironment();
  if (options.palette != Palette::Auto) host.style.palette = options.palette;
  host.style.ascii = options.ascii;
  return host;
}

}  // namespace

int RunOnTerminal(const std::function<void()>& program, const TerminalOptions& options) {
  TerminalHost::Options hostOptions = HostOptions(options);
  if (hostOptions.badEnvironment) {
    std::fprintf(stderr, "%s: %s.\n", options.name.c_str(), hostOptions.badEnvironment->c_str());
    return 2;
  }
  TerminalHost host(std::move(hostOptions));
  if (auto error = host.start()) {
    std::fprintf(stderr, "%s: %s; it needs a terminal to run in.\n", options.name.c_str(),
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
