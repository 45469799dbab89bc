// vxk-file-picker: pick a file of a folder in a framed list, with the keys
// or the mouse; the choice is printed once the terminal is back.

#include <vxk/vxk.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "picker.h"

int SelfCheck();  // self_check.cpp

namespace {

constexpr const char* kUsage =
    "Usage: vxk-file-picker [--no-mouse] [FOLDER]\n"
    "       vxk-file-picker --self-check\n"
    "\n"
    "Lists the entries of FOLDER (the current one by default) in a window;\n"
    "arrows, Page Up/Down, Home and End move, Enter or a second click on\n"
    "the marked entry chooses it, Esc leaves. Prints the choice.\n"
    "\n"
    "  --no-mouse     run as a PC without a mouse driver\n"
    "  --self-check   run a scripted pick on a headless machine and report\n"
    "  --help         show this help and exit\n";

}  // namespace

int main(int argc, char** argv) {
  bool mouse = true;
  std::string folder = ".";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--self-check") return SelfCheck();
    if (arg == "--no-mouse") {
      mouse = false;
    } else if (!arg.starts_with("-")) {
      folder = arg;
    } else {
      std::fprintf(stderr, "vxk-file-picker: unknown option '%s'\n\n%s", argv[i], kUsage);
      return 2;
    }
  }

  const std::vector<std::string> names = ListDirectory(folder);
  std::optional<std::string> chosen;
  const int status =
      vxk::RunOnTerminal([&] { chosen = PickName(names, folder); },
                         vxk::TerminalOptions{.mouse = mouse, .name = "vxk-file-picker"});
  if (status != 0) return status;
  if (chosen) {
    std::printf("Chosen: %s\n", chosen->c_str());
  } else {
    std::puts("Nothing chosen.");
  }
  return 0;
}
