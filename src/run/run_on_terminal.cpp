// RunOnTerminal: the emulated PC on this terminal for the length of one
// program.

#include <cstdio>
#include <exception>

#include "platform/current.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "platform/machine.h"
#include "run/run_with_host.h"
#include "screen/program.h"
#include "vxk/run.h"

namespace vxk {

namespace {

using platform::terminal::TerminalHost;

TerminalHost::Options HostOptions(const TerminalOptions& options) {
  using Internal = platform::terminal::Palette;
  TerminalHost::Options host = TerminalHost::Options::FromEnvironment();
  switch (options.palette) {
    case Palette::Auto:
      break;
    case Palette::Vga:
      host.style.palette = Internal::Vga;
      break;
    case Palette::Sixteen:
      host.style.palette = Internal::Sixteen;
      break;
    case Palette::Linux:
      host.style.palette = Internal::Linux;
      break;
    case Palette::Mono:
      host.style.palette = Internal::Mono;
      break;
  }
  host.style.ascii = options.ascii;
  return host;
}

}  // namespace

int RunOnTerminal(const std::function<void()>& program, const TerminalOptions& options) {
  return run::RunOnTerminalWith(program, HostOptions(options), options.mouse, options.name);
}

namespace run {

int RunOnTerminalWith(const std::function<void()>& program,
                      const platform::terminal::TerminalHost::Options& options, bool mouse,
                      const std::string& name) {
  TerminalHost host(options);
  if (auto error = host.start()) {
    std::fprintf(stderr, "%s: %s; it needs a terminal to run in.\n", name.c_str(), error->c_str());
    return 1;
  }
  try {
    platform::Machine machine(host, platform::Machine::Options{mouse});
    platform::MachineInstallation installation(machine);
    return screen::RunProgram(program);
  } catch (const std::exception& e) {
    host.stop();  // the message must land on the user's screen, not the page
    std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
  }
  return 1;
}

}  // namespace run
}  // namespace vxk
