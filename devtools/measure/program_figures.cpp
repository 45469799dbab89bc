#include "measure/program_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "measure/demo_on_pty.h"
#include "platform/hosts/terminal/synchronized_output.h"

namespace vxk::measure {

namespace {

using namespace std::chrono_literals;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Keys that move the demo on from wherever it waits: any key ends a wait,
// Enter and Down drive the menu, n answers the mouse question.
const std::vector<std::string> kKeys = {" ", "\r", "\x1b[B", "n"};

// Waits `seconds` with nothing typed and prints what the demo cost meanwhile.
void MeasureQuiet(DemoOnPty& demo, double seconds, const char* what) {
  const double coarse0 = demo.processorSeconds(), fine0 = demo.processorSecondsFine();
  const long switches0 = demo.voluntarySwitches();
  const auto start = Clock::now();
  const auto duration =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  demo.settle(duration, duration);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double coarse = demo.processorSeconds() - coarse0;
  std::printf("  %s, over %.1f s:\n", what, wall);
  std::printf("    wake-ups:              %.2f a second (%ld in all)\n",
              static_cast<double>(demo.voluntarySwitches() - switches0) / wall,
              demo.voluntarySwitches() - switches0);
  std::printf("    /proc/<pid>/stat:      %.2f %% of one core (%.0f ms of processor time)\n",
              100 * coarse / wall, 1000 * coarse);
  if (fine0 >= 0) {
    const double fine = demo.processorSecondsFine() - fine0;
    std::printf("    /proc/<pid>/schedstat: %.3f %% of one core (%.2f ms of processor time)\n",
                100 * fine / wall, 1000 * fine);
  }
}

}  // namespace

double Quantile(std::vector<double> samples, double q) {
  std::sort(samples.begin(), samples.end());
  return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
}

// The first screen waits for a key without limit; once a key has moved it
// on (no mouse driver, so no question), the same screen waits for a key or
// a minute, reading the clock as it does.
void MeasureWaits(const Settings& s) {
  DemoOnPty demo({s.demo, "--no-mouse"});
  if (!demo.settle(1s, 20s)) {
    std::printf("waits: the demo did not come to rest\n");
    return;
  }
  std::printf("Waiting with nothing typed, a second after the screen last changed:\n");
  MeasureQuiet(demo, s.idleSeconds, "for a key alone (the welcome screen)");
  demo.type(" ");
  if (!demo.settle(1s, 20s)) return;
  // The minute's wait ends by itself: measured well within it.
  MeasureQuiet(demo, std::min(s.idleSeconds, 45.0),
               "for a key or a minute (the same screen again)");
}

void MeasureLatency(const Settings& s) {
  std::vector<double> samples;
  int unanswered = 0, starts = 0;
  long peakHwm = -1, peakMaxRss = -1;
  std::unique_ptr<DemoOnPty> demo;
  const auto retire = [&] {
    if (!demo) return;
    peakHwm = std::max(peakHwm, demo->peakResidentKib());
    peakMaxRss = std::max(peakMaxRss, demo->stop());
  };
  std::size_t keyIndex = 0;
  int silentInARow = 0;
  while (static_cast<int>(samples.size()) < s.keys && starts < 50) {
    if (!demo || !demo->running() || silentInARow >= static_cast<int>(kKeys.size())) {
      retire();
      demo = std::make_unique<DemoOnPty>(std::vector<std::string>{s.demo, "--no-mouse"});
      ++starts;
      silentInARow = 0;
    }
    // Only a quiet screen shows whose answer the next byte is.
    if (!demo->settle(300ms, 5s)) continue;
    peakHwm = std::max(peakHwm, demo->peakResidentKib());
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
  retire();
  if (samples.empty()) {
    std::printf("latency: no key got an answer\n");
    return;
  }
  std::printf(
      "Key to the first byte of the screen's answer, %zu keys (%d unanswered, %d starts):\n",
      samples.size(), unanswered, starts);
  std::printf("  median %.3f ms, p90 %.3f ms, best %.3f ms, worst %.3f ms\n",
              Quantile(samples, 0.5), Quantile(samples, 0.9),
              *std::min_element(samples.begin(), samples.end()),
              *std::max_element(samples.begin(), samples.end()));
  std::printf("Peak resident memory of those runs: VmHWM %ld KiB, ru_maxrss %ld KiB\n", peakHwm,
              peakMaxRss);
}

void MeasureStartup(const Settings& s) {
  std::vector<double> toFirstByte, toFrame;
  for (int i = 0; i < s.starts; ++i) {
    DemoOnPty demo({s.demo, "--no-mouse"});
    Clock::time_point complete;
    if (!demo.until(platform::terminal::kEndFrame, 5s, complete)) continue;
    toFirstByte.push_back(Milliseconds(demo.firstOutput() - demo.started()));
    toFrame.push_back(Milliseconds(complete - demo.started()));
  }
  if (toFrame.empty()) {
    std::printf("start-up: no complete frame seen\n");
    return;
  }
  std::printf("Start-up, from starting the program to its output, %zu starts:\n", toFrame.size());
  std::printf("  first byte:           median %.3f ms, worst %.3f ms\n", Quantile(toFirstByte, 0.5),
              *std::max_element(toFirstByte.begin(), toFirstByte.end()));
  std::printf("  first complete frame: median %.3f ms, worst %.3f ms\n", Quantile(toFrame, 0.5),
              *std::max_element(toFrame.begin(), toFrame.end()));
}

}  // namespace vxk::measure
