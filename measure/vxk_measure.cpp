// vxk-measure: runs vxk-demo on a pseudo-terminal and prints two figures:
// the processor time the demo uses while it waits for a key with nothing
// typed, and the time from a key to the first byte of the screen's answer.
// It measures; it asserts nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "measure/demo_on_pty.h"

namespace {

using vxk::measure::Clock;
using vxk::measure::DemoOnPty;
using namespace std::chrono_literals;

struct Settings {
  std::string demo = VXK_DEMO_PATH;
  double idleSeconds = 5;
  int keys = 30;
};

constexpr const char* kUsage =
    "Usage: vxk-measure [--demo PATH] [--idle-seconds N] [--keys N]\n"
    "Prints the processor use of vxk-demo while it waits with no input and the\n"
    "time from a key to the first byte of the screen's answer.\n";

bool Parse(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--demo" && hasValue) {
      s.demo = argv[++i];
    } else if (arg == "--idle-seconds" && hasValue) {
      s.idleSeconds = std::atof(argv[++i]);
    } else if (arg == "--keys" && hasValue) {
      s.keys = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  return s.idleSeconds > 0 && s.keys >= 1;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The demo's first screen waits for a key without limit: the idle state.
void MeasureIdle(const Settings& s) {
  DemoOnPty demo({s.demo});
  if (!demo.settle(1s, 20s)) {
    std::printf("idle: the demo did not come to rest\n");
    return;
  }
  const double coarse0 = demo.processorSeconds(), fine0 = demo.processorSecondsFine();
  const auto start = Clock::now();
  const auto duration =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.idleSeconds));
  demo.settle(duration, duration);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double coarse = demo.processorSeconds() - coarse0;
  std::printf("Idle processor use over %.1f s, the demo waiting for a key:\n", wall);
  std::printf("  /proc/<pid>/stat:      %.2f %% of one core (%.0f ms of processor time)\n",
              100 * coarse / wall, 1000 * coarse);
  if (fine0 >= 0) {
    const double fine = demo.processorSecondsFine() - fine0;
    std::printf("  /proc/<pid>/schedstat: %.3f %% of one core (%.2f ms of processor time)\n",
                100 * fine / wall, 1000 * fine);
  }
}

// Keys that move the demo on from wherever it waits: any key ends a wait,
// Enter and Down drive the menu, n answers the mouse question.
const std::vector<std::string> kKeys = {" ", "\r", "\x1b[B", "n"};

void MeasureLatency(const Settings& s) {
  std::vector<double> samples;
  int unanswered = 0, starts = 0;
  std::unique_ptr<DemoOnPty> demo;
  std::size_t keyIndex = 0;
  int silentInARow = 0;
  while (static_cast<int>(samples.size()) < s.keys && starts < 50) {
    if (!demo || !demo->running() || silentInARow >= static_cast<int>(kKeys.size())) {
      demo = std::make_unique<DemoOnPty>(std::vector<std::string>{s.demo, "--no-mouse"});
      ++starts;
      silentInARow = 0;
    }
    // Only a quiet screen shows whose answer the next byte is.
    if (!demo->settle(300ms, 5s)) continue;
    const auto sent = Clock::now();
    demo->type(kKeys[keyIndex]);
    Clock::time_point answered;
    if (demo->firstByte(2s, answered)) {
      samples.push_back(Milliseconds(answered - sent));
      silentInARow = 0;
    } else {
      ++unanswered;
      ++silentInARow;
      keyIndex = (keyIndex + 1) % kKeys.size();
    }
  }
  if (samples.empty()) {
    std::printf("latency: no key got an answer\n");
    return;
  }
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
  };
  std::printf(
      "Key to the first byte of the screen's answer, %zu keys (%d unanswered, %d starts):\n",
      samples.size(), unanswered, starts);
  std::printf("  median %.3f ms, p90 %.3f ms, min %.3f ms, max %.3f ms\n", at(0.5), at(0.9),
              samples.front(), samples.back());
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!Parse(argc, argv, settings)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::printf("vxk-measure: %s\n", settings.demo.c_str());
  MeasureIdle(settings);
  MeasureLatency(settings);
  return 0;
}
