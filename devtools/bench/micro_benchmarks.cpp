// vxk-bench: the costs of the toolkit's screen routines and of the
// renderer's frame encoding, one operation at a time. It measures; it
// asserts nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/demo_frames.h"
#include "platform/current.h"
#include "platform/hosts/headless/headless.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/machine.h"
#include "platform/pc_types.h"
#include "screen/direct_video.h"
#include "window/window.h"

namespace {

using namespace vxk;

// The toolkit's routines act on the installed machine.
struct InstalledPc {
  platform::HeadlessHost host;
  platform::Machine machine{host};
  platform::MachineInstallation installation{machine};
};

void PrtScrnLine(benchmark::State& state) {
  InstalledPc pc;
  const std::string line(platform::kColumns, '\xB1');
  std::int16_t row = 1;
  for (auto _ : state) {
    screen::PrtScrn(line, row, 1, 0x1E);
    row = static_cast<std::int16_t>(row % platform::kRows + 1);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * platform::kColumns);
}
BENCHMARK(PrtScrnLine);

void DoWindowFullScreen(benchmark::State& state) {
  InstalledPc pc;
  for (auto _ : state) {
    // The largest window whose shadow (one row below, two columns to the
    // right, one column kept free) still fits.
    std::int16_t shadow = 2;
    window::DoWindow(1, 1, 24, 77, 14, 1, 2, shadow, " The whole screen ", 1);
    if (shadow != 2) state.SkipWithError("the shadow did not fit");
  }
}
BENCHMARK(DoWindowFullScreen);

void GetScrnWholeScreen(benchmark::State& state) {
  InstalledPc pc;
  const std::string image(screen::kScreenImageBytes, '\x17');
  for (auto _ : state) {
    screen::GetScrn(image);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(image.size()));
}
BENCHMARK(GetScrnWholeScreen);

// Encodes frames 1..n of a sequence over and over, going back to frame 1
// after the last: every frame is a change of the kind the sequence shows.
void EncodeSequence(benchmark::State& state, const bench::Frames& frames) {
  platform::terminal::Renderer renderer;
  renderer.resize({25, 80});
  const platform::MouseDriver::CursorOverlay none{};
  benchmark::DoNotOptimize(renderer.frame(frames.front(), none));
  std::size_t next = 1, bytes = 0;
  for (auto _ : state) {
    const std::string_view out = renderer.frame(frames[next], none);
    benchmark::DoNotOptimize(out.data());
    bytes += out.size();
    next = next + 1 < frames.size() ? next + 1 : 0;
  }
  state.counters["bytes/frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// The demo's sequences: the whole walk encoded from a fresh renderer each
// time, as the terminal would see it; the figure is per frame.
void EncodeDemoPath(benchmark::State& state, const bench::Frames& frames) {
  const platform::MouseDriver::CursorOverlay none{};
  std::size_t bytes = 0;
  for (auto _ : state) {
    platform::terminal::Renderer renderer;
    renderer.resize({25, 80});
    for (const auto& page : frames) bytes += renderer.frame(page, none).size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames.size()));
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["bytes/frame"] =
      benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(frames.size()),
                         benchmark::Counter::kAvgIterations);
  state.counters["time/frame"] = benchmark::Counter(
      static_cast<double>(frames.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  for (auto& sequence : bench::SyntheticSequences(100)) {
    benchmark::RegisterBenchmark(
        ("Encode/" + sequence.name).c_str(),
        [frames = std::move(sequence.frames)](benchmark::State& s) { EncodeSequence(s, frames); });
  }
  for (auto& sequence : bench::CaptureAllDemoPaths()) {
    benchmark::RegisterBenchmark(
        ("Encode/" + sequence.name).c_str(),
        [frames = std::move(sequence.frames)](benchmark::State& s) { EncodeDemoPath(s, frames); });
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
