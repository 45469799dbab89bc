#include "bench/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vxk::bench {

namespace {

constexpr double kWidth = 960, kHeight = 420;
constexpr double kLeft = 70, kRight = 20, kTop = 40, kBottom = 50;

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

std::string BytesPerFramePlot(const std::string& title, const std::vector<PlotLine>& lines,
                              const std::vector<PlotMark>& marks) {
  std::size_t frames = 1;
  double most = 10;
  for (const auto& line : lines) {
    frames = std::max(frames, line.values.size());
    for (double v : line.values) most = std::max(most, v);
  }
  const double decades = std::ceil(std::log10(most));
  const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
  const auto x = [&](double frame) {
    return kLeft + plotWidth * frame / static_cast<double>(std::max<std::size_t>(frames - 1, 1));
  };
  // Zero bytes sit on the axis: log10(1) = 0.
  const auto y = [&](double bytes) {
    return kTop + plotHeight * (1 - std::log10(std::max(bytes, 1.0)) / decades);
  };

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) +
                    "\" height=\"" + Number(kHeight) +
                    "\" font-family=\"sans-serif\" font-size=\"12\">\n"
                    "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text x=\"" + Number(kWidth / 2) +
         "\" y=\"22\" text-anchor=\"middle\" font-size=\"15\">" + title + "</text>\n";
  for (int d = 0; d <= static_cast<int>(decades); ++d) {
    const double at = y(std::pow(10.0, d));
    svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kWidth - kRight) + "\" y1=\"" +
           Number(at) + "\" y2=\"" + Number(at) + "\" stroke=\"#ddd\"/>\n";
    svg += "<text x=\"" + Number(kLeft - 6) + "\" y=\"" + Number(at + 4) +
           "\" text-anchor=\"end\">" + std::to_string(static_cast<long>(std::pow(10.0, d))) +
           "</text>\n";
  }
  for (const auto& mark : marks) {
    svg += "<line x1=\"" + Number(x(mark.x)) + "\" x2=\"" + Number(x(mark.x)) + "\" y1=\"" +
           Number(kTop) + "\" y2=\"" + Number(kHeight - kBottom) + "\" stroke=\"#999\"/>\n";
    svg += "<text x=\"" + Number(x(mark.x) + 4) + "\" y=\"" + Number(kTop + 12) + "\">" +
           mark.label + "</text>\n";
  }
  svg += "<text x=\"" + Number(kWidth - kRight) + "\" y=\"" + Number(kHeight - kBottom + 16) +
         "\" text-anchor=\"end\">frame</text>\n";
  svg += "<text transform=\"rotate(-90)\" x=\"" + Number(-(kTop + plotHeight / 2)) +
         "\" y=\"18\" text-anchor=\"middle\">bytes sent (log scale)</text>\n";
  double legendX = kLeft + 10;
  for (const auto& line : lines) {
    svg += "<polyline fill=\"none\" stroke=\"" + line.colour + "\" stroke-width=\"1.2\"" +
           (line.dashed ? " stroke-dasharray=\"4 3\"" : "") + " points=\"";
    for (std::size_t i = 0; i < line.values.size(); ++i) {
      svg += Number(x(static_cast<double>(i))) + "," + Number(y(line.values[i])) + " ";
    }
    svg += "\"/>\n";
    svg += "<rect x=\"" + Number(legendX) + "\" y=\"" + Number(kHeight - kBottom + 22) +
           "\" width=\"14\" height=\"4\" fill=\"" + line.colour + "\"/>\n";
    svg += "<text x=\"" + Number(legendX + 18) + "\" y=\"" + Number(kHeight - kBottom + 28) +
           "\">" + line.label + "</text>\n";
    legendX += 40 + 7.0 * static_cast<double>(line.label.size());
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace vxk::bench
