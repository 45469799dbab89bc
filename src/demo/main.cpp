// vxk-demo: the toolkit's self-running demonstration on this terminal.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "demo/demo.h"
#include "vxk/run.h"

namespace {

using vxk::Palette;

std::optional<Palette> ParsePalette(std::string_view name) {
  constexpr std::pair<std::string_view, Palette> kNames[] = {{"auto", Palette::Auto},
                                                             {"vga", Palette::Vga},
                                                             {"16", Palette::Sixteen},
                                                             {"linux", Palette::Linux},
                                                             {"mono", Palette::Mono}};
  for (const auto& [known, palette] : kNames) {
    if (name == known) return palette;
  }
  return std::nullopt;
}

constexpr const char* kUsage =
    "Usage: vxk-demo [--no-mouse] [--palette=auto|vga|16|linux|mono] [--ascii]\n"
    "\n"
    "Runs the Vexkit demonstration full-screen in this terminal (80 x 25 or larger).\n"
    "Keys and the mouse drive it; it ends by itself at the end of its script.\n"
    "\n"
    "  --no-mouse        run as a PC without a mouse driver\n"
    "  --palette=NAME    the colours to draw with: auto (the default) chooses from\n"
    "                    TERM, COLORTERM and NO_COLOR; vga the PC's exact colours\n"
    "                    (24-bit); 16 the terminal's sixteen; linux the Linux\n"
    "                    console's; mono no colour at all\n"
    "  --ascii           draw only ASCII characters, for terminals without UTF-8\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "Environment: ESCDELAY sets how many milliseconds a lone Esc waits for the\n"
    "rest of a key's sequence (5 to 2000, 50 when unset).\n";

struct Arguments {
  bool mouse = true;
  bool help = false;
  bool version = false;
  bool ascii = false;
  Palette palette = Palette::Auto;
  std::string error;  // what is wrong with the command line
};

Arguments Parse(int argc, char** argv) {
  constexpr std::string_view kPalette = "--palette=";
  Arguments args;
  for (int i = 1; i < argc && args.error.empty(); ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no-mouse") {
      args.mouse = false;
    } else if (arg == "--ascii") {
      args.ascii = true;
    } else if (arg.starts_with(kPalette)) {
      const std::string_view name = arg.substr(kPalette.size());
      if (auto palette = ParsePalette(name)) {
        args.palette = *palette;
      } else {
        args.error =
            "unknown palette '" + std::string(name) + "' (choose auto, vga, 16, linux or mono)";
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

int Run(const Arguments& args) {
  return vxk::RunOnTerminal(
      vxk::demo::RunDemo,
      vxk::TerminalOptions{
          .mouse = args.mouse, .palette = args.palette, .ascii = args.ascii, .name = "vxk-demo"});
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
  return Run(args);
}
