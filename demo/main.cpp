// vxk-demo: the toolkit's self-running demonstration on this terminal.

#include <cstdio>
#include <exception>
#include <string_view>

#include "demo/demo.h"
#include "platform/current.h"
#include "platform/machine.h"
#include "platform/terminal/terminal_host.h"
#include "screen/program.h"

namespace {

constexpr const char* kUsage =
    "Usage: vxk-demo [--no-mouse]\n"
    "\n"
    "Runs the Vexkit demonstration full-screen in this terminal (80 x 25 or larger).\n"
    "Keys and the mouse drive it; it ends by itself at the end of its script.\n"
    "\n"
    "  --no-mouse   run as a PC without a mouse driver\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

struct Arguments {
  bool mouse = true;
  bool help = false;
  bool version = false;
  const char* unknown = nullptr;
};

Arguments Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc && args.unknown == nullptr; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no-mouse") {
      args.mouse = false;
    } else if (arg == "--help" || arg == "-h") {
      args.help = true;
    } else if (arg == "--version") {
      args.version = true;
    } else {
      args.unknown = argv[i];
    }
  }
  return args;
}

int Run(bool mouse) {
  vxk::platform::terminal::TerminalHost host;
  if (auto error = host.start()) {
    std::fprintf(stderr, "vxk-demo: %s; it needs a terminal to run in.\n", error->c_str());
    return 1;
  }
  int status = 1;
  try {
    vxk::platform::Machine machine(host, vxk::platform::Machine::Options{mouse});
    vxk::platform::MachineInstallation installation(machine);
    status = vxk::screen::RunProgram(vxk::demo::RunDemo);
  } catch (const std::exception& e) {
    host.stop();  // so that the message stays on the user's screen
    std::fprintf(stderr, "vxk-demo: %s\n", e.what());
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args = Parse(argc, argv);
  if (args.unknown != nullptr) {
    std::fprintf(stderr, "vxk-demo: unknown option '%s'\n\n%s", args.unknown, kUsage);
    return 2;
  }
  if (args.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.version) {
    std::puts("vxk-demo " VXK_VERSION);
    return 0;
  }
  return Run(args.mouse);
}
