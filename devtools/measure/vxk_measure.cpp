// vxk-measure: the whole program's figures. It runs vxk-demo on a
// pseudo-terminal and prints the processor time the demo uses while it
// waits for a key with nothing typed, the time from a key to the first byte
// of the screen's answer, the time from start-up to the first complete
// frame and the peak resident memory; and it times the whole demonstration
// on the headless machine along each path. It measures; it asserts nothing.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "measure/program_figures.h"

namespace {

constexpr const char* kUsage =
    "Usage: vxk-measure [--demo PATH] [--idle-seconds N] [--keys N] [--starts N] [--walks N]\n"
    "Prints the processor use of vxk-demo while it waits with no input, the time\n"
    "from a key to the first byte of the screen's answer (over N keys), the time\n"
    "from start-up to the first complete frame (over N starts), its peak resident\n"
    "memory, and the time the whole demonstration takes on the headless machine.\n";

bool Parse(int argc, char** argv, vxk::measure::Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--demo" && hasValue) {
      s.demo = argv[++i];
    } else if (arg == "--idle-seconds" && hasValue) {
      s.idleSeconds = std::atof(argv[++i]);
    } else if (arg == "--keys" && hasValue) {
      s.keys = std::atoi(argv[++i]);
    } else if (arg == "--starts" && hasValue) {
      s.starts = std::atoi(argv[++i]);
    } else if (arg == "--walks" && hasValue) {
      s.walks = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  return s.idleSeconds > 0 && s.keys >= 1 && s.starts >= 1 && s.walks >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  vxk::measure::Settings settings;
  settings.demo = VXK_DEMO_PATH;
  if (!Parse(argc, argv, settings)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::printf("vxk-measure: %s\n", settings.demo.c_str());
  vxk::measure::MeasureHeadless(settings);
  std::fflush(stdout);
  vxk::measure::MeasureStartup(settings);
  std::fflush(stdout);
  vxk::measure::MeasureIdle(settings);
  std::fflush(stdout);
  vxk::measure::MeasureLatency(settings);
  return 0;
}
