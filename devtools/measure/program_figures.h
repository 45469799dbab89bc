#pragma once
// Figures of vxk-demo running on a pseudo-terminal, as its user would meet
// them. Each prints what it measured; none judges it.

#include <string>

namespace vxk::measure {

struct Settings {
  std::string demo;
  double idleSeconds = 5;
  int keys = 100;
  int starts = 20;
  int walks = 5;
};

/// Processor use while the demo waits for a key with nothing typed.
void MeasureIdle(const Settings& s);
/// Key to the first byte of the screen's answer, over `keys` keys, and the
/// peak resident memory of the runs that answered them.
void MeasureLatency(const Settings& s);
/// Start-up to the end of the first complete frame, over `starts` starts.
void MeasureStartup(const Settings& s);
/// The whole demonstration on the headless machine, each path, `walks` times.
void MeasureHeadless(const Settings& s);

}  // namespace vxk::measure
