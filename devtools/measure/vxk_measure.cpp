// vxk-measure: the whole program's figures. It runs vxk-demo on a
// pseudo-terminal and prints the wake-ups and processor time the demo uses
// while it waits with nothing typed (for a key alone, and for a key or a
// minute), the time from a key, a click and a pointer move to the first
// byte of the screen's answer, the time from start-up to the first complete
// frame and the peak resident memory; and it times the whole demonstration
// on the headless machine along each path. It measures; it asserts nothing.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "measure/program_figures.h"

namespace {

constexpr const char* kUsage =
    "Usage: vxk-measure [--demo PATH] [--idle-seconds N] [--keys N] [--pointer N]\n"
    "                   [--starts N] [--walks N] [--only PARTS]\n"
    "Prints the wake-ups and processor use of vxk-demo while it waits with no input\n"
    "(for a key alone, and for a key or a minute; N seconds each), the time from a\n"
    "key to the first byte of the screen's answer (over N keys), the same for clicks\n"
    "and pointer moves (N of each on the continue screens, the menu and the mouse\n"
    "playground), the time from start-up to the first complete frame (over N\n"
    "starts), its peak resident memory, and the time the whole demonstration takes\n"
    "on the headless machine. --only takes a comma-separated list of headless,\n"
    "start, waits, keys and mouse, for the parts to measure (all by default).\n";

struct Parts {
  std::string only;  // empty: every part
  bool wanted(std::string_view part) const {
    return only.empty() ||
           ("," + only + ",").find("," + std::string(part) + ",") != std::string::npos;
  }
};

bool Parse(int argc, char** argv, vxk::measure::Settings& s, Parts& parts) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--demo" && hasValue) {
      s.demo = argv[++i];
    } else if (arg == "--idle-seconds" && hasValue) {
      s.idleSeconds = std::atof(argv[++i]);
    } else if (arg == "--keys" && hasValue) {
      s.keys = std::atoi(argv[++i]);
    } else if (arg == "--pointer" && hasValue) {
      s.pointer = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
    } else if (arg == "--starts" && hasValue) {
      s.starts = std::atoi(argv[++i]);
    } else if (arg == "--walks" && hasValue) {
      s.walks = std::atoi(argv[++i]);
    } else if (arg == "--only" && hasValue) {
      parts.only = argv[++i];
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
  Parts parts;
  if (!Parse(argc, argv, settings, parts)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::printf("vxk-measure: %s\n", settings.demo.c_str());
  const std::pair<const char*, void (*)(const vxk::measure::Settings&)> kParts[] = {
      {"headless", vxk::measure::MeasureHeadless}, {"start", vxk::measure::MeasureStartup},
      {"waits", vxk::measure::MeasureWaits},       {"keys", vxk::measure::MeasureLatency},
      {"mouse", vxk::measure::MeasureMouse},
  };
  for (const auto& [name, measure] : kParts) {
    if (!parts.wanted(name)) continue;
    measure(settings);
    std::fflush(stdout);
  }
  return 0;
}
