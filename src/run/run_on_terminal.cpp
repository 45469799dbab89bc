// RunOnTerminal: the emulated PC on this terminal for the length of one
// program.

#include <cstdio>
#include <utility>

#include "platform/hosts/terminal/terminal_host.h"
#include "run/one_program.h"
#include "run/program_on_host.h"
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
  if (run::ProgramRunning()) return run::RefuseSecondRun(options.name);
  TerminalHost::Options hostOptions = HostOptions(options);
  if (hostOptions.badEnvironment) {
    std::fprintf(stderr, "%s: %s.\n", options.name.c_str(), hostOptions.badEnvironment->c_str());
    return 2;
  }
  run::RunMessages messages;  // made before the host, written after it gave the terminal back
  TerminalHost host(std::move(hostOptions));
  if (auto error = host.start()) {
    messages.report(options.name, *error + "; it needs a terminal to run in.");
    return 1;
  }
  return run::RunProgramOn(host, options.mouse, program, messages, options.name);
}

}  // namespace vxk
