#pragma once
// The demonstration's walk written down for another driver: each path's
// points in the order the demonstration meets them, the picture of each,
// and what the viewer does there, with the pointer's page cell at each
// change of the buttons (a real mouse clicks somewhere).

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "walkthrough/walkthrough.h"

namespace vxk::pictures {

class WalkScript {
 public:
  void startPath(walkthrough::Path path);
  /// The next point of the current path; `picture` is its file name, or
  /// empty when it was not drawn.
  void addPoint(std::string_view name, std::string_view picture);
  /// A step the viewer takes at the latest point, as the machine is then.
  void addStep(const platform::Machine& machine, const walkthrough::Step& step);

  std::string json() const;
  /// Writes json() to `path`; throws std::runtime_error when it cannot.
  void write(const std::string& path) const;

 private:
  struct Point {
    std::string name, picture;
    std::vector<std::string> steps;  // each a JSON object
  };
  struct PathPoints {
    walkthrough::Path path;
    std::vector<Point> points;
  };
  std::vector<PathPoints> paths_;
};

}  // namespace vxk::pictures
