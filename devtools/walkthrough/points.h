#pragma once
// The demonstration's script as its viewer meets it: along each path, every
// point where the demonstration waits, what its screen shows there, what
// the viewer does and how long the demonstration would wait by itself. The
// walk, the pictures, the benchmarks and the tests of the demonstration all
// follow this one table.

#include <vector>

#include "walkthrough/viewer.h"
#include "walkthrough/walkthrough.h"

namespace vxk::walkthrough {

/// Every point of `path`, in the order the demonstration meets them.
std::vector<Point> PointsOf(Path path);

/// The screen that screen slot `k` (0 to 8) of the frame styles scene
/// holds: the cascade of windows up to the k-th, nothing over it.
Sight CascadeUpTo(int k);

}  // namespace vxk::walkthrough
