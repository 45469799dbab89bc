#pragma once
// The walkthrough's viewer in front of a test's headless PC: at each point of
// the script the test's checks of the screen run under the point's name, and
// a walk that stalls fails the test with the viewer's account.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "walkthrough/points.h"
#include "walkthrough/viewer.h"

namespace vxk::testing {

using walkthrough::Point;
using walkthrough::Viewer;
using Look = Viewer::Look;
/// Checks of the screen, by the name of the point where they are made.
using Looks = std::map<std::string, Look, std::less<>>;

/// The point `name` of the script's `path`, for a test that walks only part
/// of it or walks it otherwise.
Point PointOf(walkthrough::Path path, std::string_view name);

/// Adds `look` to what is checked at the point `name`, after what is there.
void AddLook(Looks& looks, const std::string& name, Look look);

/// The viewer waits at each of `points` in turn and runs there the look of
/// its name, if any. A look for a point that is not among them fails.
/// `added`, if given, is called as each point is added: for what the viewer
/// does besides, in its place.
void Watch(Viewer& viewer, const std::vector<Point>& points, const Looks& looks,
           const std::function<void(const Point&)>& added = {});

/// Runs `program` on the installed machine to its end and gives its exit
/// status; a viewer left waiting fails the test with the viewer's account.
int RunWatched(const Viewer& viewer, const std::function<void()>& program);

/// For tests of a single scene, which look inside the program: it has read
/// `count` items of its texts.
Viewer::Condition TextsRead(int count);

/// Virtual hundredths at which the point `name` was met (0, and a failure,
/// when it was not).
std::uint64_t MetAt(const Viewer& viewer, const std::string& name);
/// Virtual hundredths from the point `from` to the point `to`.
std::uint64_t Gap(const Viewer& viewer, const std::string& from, const std::string& to);

/// Every point met lasted as the viewer's answer or the program's own time
/// makes it: a wait the viewer answers ends a few polls after the viewer's
/// pause; one the viewer leaves ends on its time (a point with neither is
/// left to the test). `end` is when the program ended.
void ExpectEveryWaitLasted(const Viewer& viewer, const std::vector<Point>& points,
                           std::uint64_t end);

}  // namespace vxk::testing
