#include "bench/sequence_run.h"

#include <chrono>

#include "platform/hosts/terminal/posix_terminal.h"
#include "platform/hosts/terminal/renderer.h"

namespace vxk::bench {

namespace {
using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}
}  // namespace

std::size_t SequenceRun::totalBytes() const {
  std::size_t sum = 0;
  for (const auto& f : frames) sum += f.bytes;
  return sum;
}

std::size_t SequenceRun::totalWrites() const {
  std::size_t sum = 0;
  for (const auto& f : frames) sum += f.writes;
  return sum;
}

double SequenceRun::totalMicroseconds() const {
  double sum = 0;
  for (const auto& f : frames) sum += f.microseconds;
  return sum;
}

SequenceRun RunOurs(const Frames& frames, PtySink& terminal, const AfterFrame& afterFrame,
                    platform::terminal::RepeatSupport repeat) {
  SequenceRun run;
  run.renderer = "vexkit";
  const std::size_t drainedBefore = terminal.drained();
  platform::terminal::Renderer renderer;
  renderer.resize({25, 80});
  renderer.allowRepeat(repeat);
  const platform::MouseDriver::CursorOverlay none{};
  for (const platform::TextPage& page : frames) {
    const WriteCounts before = ProcessWrites();
    const auto start = Clock::now();
    const std::string_view bytes = renderer.frame(page, none);
    const auto encoded = Clock::now();
    if (!bytes.empty()) platform::terminal::WriteAll(terminal.terminalFd(), bytes);
    const auto written = Clock::now();
    const WriteCounts after = ProcessWrites();
    run.frames.push_back(
        {after.bytes - before.bytes, after.calls - before.calls, Micros(written - start)});
    run.encodeOnlyMicroseconds += Micros(encoded - start);
    if (afterFrame) afterFrame(run.frames.size() - 1);
  }
  run.drainedBytes = terminal.drained() - drainedBefore;
  return run;
}

}  // namespace vxk::bench
