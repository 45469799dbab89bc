// vxk-pictures: walks the demonstration along each of its paths on the
// headless machine and writes a PNG picture of the screen at every point
// where it waits, or only at the points named.
//
//   vxk-pictures [--font FILE] OUT-DIR [PATH:POINT ...]
//
// Files are named PATH-NN-POINT.png, NN the point's place along its path.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pictures/page_image.h"
#include "pictures/png_file.h"
#include "pictures/psf_font.h"
#include "walkthrough/walkthrough.h"

namespace {

using vxk::walkthrough::Path;

int Usage() {
  std::fprintf(stderr,
               "usage: vxk-pictures [--font FILE] OUT-DIR [PATH:POINT ...]\n"
               "  writes a PNG picture of every point where the demonstration waits,\n"
               "  or only of the points named; the paths and their points:\n");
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string fontPath = VXK_PICTURES_FONT;
  if (args.size() >= 2 && args[0] == "--font") {
    fontPath = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty() || args[0].starts_with("-")) return Usage();
  const std::filesystem::path outDir = args[0];
  const std::set<std::string> wanted(args.begin() + 1, args.end());
  for (const std::string& key : wanted) {
    if (!KnownPoint(key)) {
      std::fprintf(stderr, "vxk-pictures: no point %s\n", key.c_str());
      return Usage();
    }
  }

  try {
    const vxk::pictures::PsfFont font = vxk::pictures::LoadFontFile(fontPath);
    std::filesystem::create_directories(outDir);
    for (Path path : vxk::walkthrough::AllPaths()) {
      int place = 0;
      vxk::walkthrough::Observer observer;
      observer.onWait = [&](const vxk::platform::Machine& machine, std::string_view point) {
        ++place;
        if (!wanted.empty() && !wanted.contains(Key(path, point))) return;
        const auto file = outDir / FileName(path, place, point);
        vxk::pictures::WritePng(
            file.string(),
            vxk::pictures::RenderPage(machine.page(), machine.mouseDriver().overlay(), font));
        std::printf("%s\n", file.string().c_str());
      };
      const int status = vxk::walkthrough::Walk(path, observer);
      if (status != 0) {
        std::fprintf(stderr, "vxk-pictures: the %s walk ended with status %d\n",
                     std::string(Name(path)).c_str(), status);
        return 1;
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vxk-pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
