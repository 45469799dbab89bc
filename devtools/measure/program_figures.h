#pragma once
// Figures of vxk-demo running on a pseudo-terminal, as its user would meet
// them. Each prints what it measured; none judges it.

#include <cstddef>
#include <string>
#include <vector>

namespace vxk::measure {

struct Settings {
  std::string demo;
  double idleSeconds = 5;
  int keys = 100;
  std::size_t pointer = 100;  // clicks and moves in each place that takes them
  int starts = 20;
  int walks = 5;
};

/// The `q` quantile (0 to 1) of `samples`, which must not be empty.
double Quantile(std::vector<double> samples, double q);

/// Wake-ups and processor use while the demo waits with nothing typed: for
/// a key alone (no time limit), and for a key or the end of a minute.
void MeasureWaits(const Settings& s);
/// Clicks and pointer moves to the first byte of the screen's answer on
/// the continue screens, the menu and the mouse playground, `pointer` of
/// each in each place.
void MeasureMouse(const Settings& s);
/// Key to the first byte of the screen's answer, over `keys` keys, and the
/// peak resident memory of the runs that answered them.
void MeasureLatency(const Settings& s);
/// Start-up to the end of the first complete frame, over `starts` starts.
void MeasureStartup(const Settings& s);
/// The whole demonstration on the headless machine, each path, `walks` times.
void MeasureHeadless(const Settings& s);

}  // namespace vxk::measure
