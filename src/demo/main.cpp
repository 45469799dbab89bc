// vxk-demo: the toolkit's self-running demonstration on this terminal.

#include <cstdio>
#include <string>
#include <string_view>

#include "demo/demo.h"
#include "vxk/palette.h"
#include "vxk/run.h"

namespace {

constexpr const char* kUsage =
    "Usage: vxk-demo [--no-mouse] [--palette=auto|vga|256|16|linux|mono] [--ascii]\n"
    "\n"
    "Runs the Vexkit demonstration full-screen in this terminal (80 x 25 or larger).\n"
    "Keys and the mouse drive it; it ends by itself at the end of its script.\n"
    "\n"
    "  --no-mouse        run as a PC without a mouse driver\n"
    "  --palette=NAME    the colours to draw with: vga the PC's exact colours\n"
    "                    (24-bit); 256 the nearest of the 256-colour palette's,\n"
    "                    which terminals do not re-theme; 16 the terminal's own\n"
    "                    sixteen; linux the Linux console's; mono no colour at all;\n"
    "                    auto (the default) the first that fits: mono if NO_COLOR\n"
    "                    is set, linux if TERM is linux, vga if COLORTERM is\n"
    "                    truecolor or 24bit, 256 if TERM ends in 256color, else 16\n"
    "  --ascii           draw only ASCII characters, for terminals without UTF-8\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Environment: ESCDELAY sets how many milliseconds a lone Esc waits for the\n"
    "rest of a key's sequence (5 to 2000, 50 when unset). VXK_REP sets whether runs\n"
    "of one character are sent as the character and a repeat (ESC [ n b): auto\n"
    "(when unset) asks the terminal with the first screen and repeats what it\n"
    "proves it repeats, never on the Linux console, GNU screen or Apple's\n"
    "Terminal; on always; off never.\n";

struct Arguments {
  vxk::TerminalOptions terminal{.name = "vxk-demo"};
  bool help = false;
  bool version = false;
  std::string error;  // what is wrong with the command line
};

Arguments Parse(int argc, char** argv) {
  constexpr std::string_view kPalette = "--palette=";
  Arguments args;
  for (int i = 1; i < argc && args.error.empty(); ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no-mouse") {
      args.terminal.mouse = false;
    } else if (arg == "--ascii") {
      args.terminal.ascii = true;
    } else if (arg.starts_with(kPalette)) {
      const std::string_view name = arg.substr(kPalette.size());
      if (auto palette = vxk::ParsePalette(name)) {
        args.terminal.palette = *palette;
      } else {
        args.error = "unknown palette '" + std::string(name) + "' (choose " +
                     std::string(vxk::kPaletteNames) + ")";
      }
    } else if (arg == "--palette") {
      args.error = "--palette needs a value, as in --palette=16";
    } else if (arg == "--help" || arg == "-h") {
      args.help = true;
    } else if (arg == "--version") {
      args.version = true;
    } else {
      args.error = "unknown option '" + std::string(arg) + "'";
    }
  }
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments args = Parse(argc, argv);
  if (!args.error.empty()) {
    std::fprintf(stderr, "vxk-demo: %s\n\n%s", args.error.c_str(), kUsage);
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
  return vxk::RunOnTerminal(vxk::demo::RunDemo, args.terminal);
}
