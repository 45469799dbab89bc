#pragma once
// A small line chart as an SVG file: bytes per frame over a frame sequence,
// one line per renderer, on a logarithmic scale (frames range from a few
// bytes to a whole screen's worth).

#include <string>
#include <vector>

namespace vxk::bench {

struct PlotLine {
  std::string label;
  std::string colour;  // an SVG colour, e.g. "#1f77b4"
  std::vector<double> values;
  bool dashed = false;
};

struct PlotMark {
  double x;  // frame index where a new part of the sequence starts
  std::string label;
};

/// The chart's SVG text.
std::string BytesPerFramePlot(const std::string& title, const std::vector<PlotLine>& lines,
                              const std::vector<PlotMark>& marks);

}  // namespace vxk::bench
