// vxk-pictures: walks the demonstration along each of its paths on the
// headless machine and writes a PNG picture of the screen at every point
// where it waits, or only at the points named.
//
//   vxk-pictures [--font FILE] [--script FILE] OUT-DIR [PATH:POINT ...]
//
// Files are named PATH-NN-POINT.png, NN the point's place along its path.
// --script also writes the walk as JSON: each path's points in order, their
// pictures and what the viewer does there, so that another driver (the
// browser tests) can walk the same way and compare.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pictures/font_file.h"
#include "pictures/png_file.h"
#include "pictures/walk_script.h"
#include "platform/vga/text_mode.h"
#include "walkthrough/walkthrough.h"

namespace {

using vxk::walkthrough::Path;

int Usage() {
  std::fprintf(stderr,
               "usage: vxk-pictures [--font FILE] [--script FILE] OUT-DIR [PATH:POINT ...]\n"
               "  writes a PNG picture of every point where the demonstration waits,\n"
               "  or only of the points named; --script also writes the walk as JSON.\n"
               "  The paths and their points:\n");
  for (Path path : vxk::walkthrough::AllPaths()) {
    std::fprintf(stderr, "  %s:", std::string(Name(path)).c_str());
    for (std::string_view point : vxk::walkthrough::WaitNames(path))
      std::fprintf(stderr, " %s", std::string(point).c_str());
    std::fprintf(stderr, "\n");
  }
  return 2;
}

std::string Key(Path path, std::string_view point) {
  return std::string(Name(path)) + ":" + std::string(point);
}

bool KnownPoint(const std::string& key) {
  for (Path path : vxk::walkthrough::AllPaths())
    for (std::string_view point : vxk::walkthrough::WaitNames(path))
      if (Key(path, point) == key) return true;
  return false;
}

std::string FileName(Path path, int place, std::string_view point) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", place);
  return std::string(Name(path)) + "-" + number + "-" + std::string(point) + ".png";
}

struct Options {
  std::string font = VXK_PICTURES_FONT;
  std::string script;
  std::vector<std::string> rest;
};

Options Parse(std::vector<std::string> args) {
  Options options;
  for (;;) {
    if (args.size() >= 2 && args[0] == "--font") {
      options.font = args[1];
    } else if (args.size() >= 2 && args[0] == "--script") {
      options.script = args[1];
    } else {
      break;
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  options.rest = std::move(args);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (options.rest.empty() || options.rest[0].starts_with("-")) return Usage();
  const std::filesystem::path outDir = options.rest[0];
  const std::set<std::string> wanted(options.rest.begin() + 1, options.rest.end());
  for (const std::string& key : wanted) {
    if (!KnownPoint(key)) {
      std::fprintf(stderr, "vxk-pictures: no point %s\n", key.c_str());
      return Usage();
    }
  }

  try {
    const auto characters =
        vxk::platform::vga::CharacterSet::FromFont(vxk::pictures::LoadFontFile(options.font));
    std::filesystem::create_directories(outDir);
    vxk::pictures::WalkScript script;
    for (Path path : vxk::walkthrough::AllPaths()) {
      int place = 0;
      script.startPath(path);
      vxk::walkthrough::Observer observer;
      observer.onWait = [&](const vxk::platform::Machine& machine, std::string_view point) {
        ++place;
        std::string picture;
        if (wanted.empty() || wanted.contains(Key(path, point))) {
          picture = FileName(path, place, point);
          const auto file = outDir / picture;
          vxk::pictures::WritePng(file.string(),
                                  vxk::platform::vga::DrawTextPage(
                                      machine.page(), machine.mouseDriver().overlay(), characters));
          std::printf("%s\n", file.string().c_str());
        }
        script.addPoint(point, picture);
      };
      observer.onStep = [&](const vxk::platform::Machine& machine, std::string_view,
                            const vxk::walkthrough::Step& step) { script.addStep(machine, step); };
      const int status = vxk::walkthrough::Walk(path, observer);
      if (status != 0) {
        std::fprintf(stderr, "vxk-pictures: the %s walk ended with status %d\n",
                     std::string(Name(path)).c_str(), status);
        return 1;
      }
    }
    if (!options.script.empty()) script.write(options.script);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vxk-pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
