// vxk-demo-pages: walks the demonstration headless along each of its paths
// and saves the frames the terminal backend would render as page files
// (DIR/demo-with-mouse.pages and so on), for vxk-render-pages and for any
// other renderer to be fed the same frames.

#include <cstdio>
#include <string>

#include "bench/demo_frames.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(
        "Usage: vxk-demo-pages DIR\n"
        "Saves the demonstration's frames along each path as DIR/<path>.pages.\n",
        stderr);
    return 2;
  }
  for (const auto& sequence : vxk::bench::CaptureAllDemoPaths()) {
    const std::string path = std::string(argv[1]) + "/" + sequence.name + ".pages";
    if (auto error = vxk::bench::WritePages(path, sequence.frames)) {
      std::fprintf(stderr, "vxk-demo-pages: %s\n", error->c_str());
      return 1;
    }
    std::printf("%s: %zu frames\n", path.c_str(), sequence.frames.size());
  }
  return 0;
}
