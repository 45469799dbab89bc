// vxk-render-pages: shows a file of text pages the way the terminal backend
// would, writing to standard output exactly the bytes it would send to an
// 80x25 terminal, one write per frame, so that other renderers can be
// compared with ours on the same pages.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "bench/page_file.h"
#include "platform/hosts/terminal/posix_terminal.h"
#include "platform/hosts/terminal/render_style.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "vxk/palette.h"

namespace {

using namespace vxk;
using platform::terminal::TerminalHost;

constexpr const char* kUsage =
    "Usage: vxk-render-pages [--palette=auto|vga|16|linux|mono] [--ascii] FILE\n"
    "Reads FILE, consecutive 4000-byte text pages (character and attribute of\n"
    "each cell, row by row), and writes to standard output the bytes the\n"
    "terminal backend sends to show them one after the other on an 80x25\n"
    "terminal: one write per frame, none for a page equal to the one before.\n"
    "The terminal's set-up and restore sequences are not included.\n";

struct Arguments {
  platform::terminal::RenderStyle style;
  std::string file;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--palette=")) {
      const auto palette = ParsePalette(arg.substr(10));
      if (!palette) return std::nullopt;
      args.style.palette = *palette != Palette::Auto
                               ? *palette
                               : TerminalHost::Options::FromEnvironment().style.palette;
    } else if (arg == "--ascii") {
      args.style.ascii = true;
    } else if (arg.starts_with("-") || !args.file.empty()) {
      return std::nullopt;
    } else {
      args.file = arg;
    }
  }
  if (args.file.empty()) return std::nullopt;
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = Parse(argc, argv);
  if (!args) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  bench::Frames frames;
  if (auto error = bench::ReadPages(args->file, frames)) {
    std::fprintf(stderr, "vxk-render-pages: %s\n", error->c_str());
    return 1;
  }
  platform::terminal::Renderer renderer;
  renderer.resize({25, 80});
  renderer.setStyle(args->style);
  for (const platform::TextPage& page : frames) {
    const std::string_view bytes = renderer.frame(page, {});
    if (!bytes.empty() && !platform::terminal::WriteAll(1, bytes)) {
      std::fputs("vxk-render-pages: cannot write to standard output\n", stderr);
      return 1;
    }
  }
  return 0;
}
