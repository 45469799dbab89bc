#include "demo/watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "demo/demo_texts.h"
#include "platform/current.h"
#include "screen/program.h"

namespace vxk::testing {

namespace {
// The viewer's pause before a key or a click, and the few polls it takes
// the program to take it and draw the next screen, in hundredths.
constexpr std::uint64_t kAnsweredAfter = 20, kAnsweredWithin = 10;
// A wait that runs out ends within a few polls of its time; the viewer may
// see it begin a few polls late, while it lets the program take its last
// answer.
constexpr std::uint64_t kRunsOutWithin = 10, kSeenLate = 5;
}  // namespace

Point PointOf(walkthrough::Path path, std::string_view name) {
  for (Point& point : walkthrough::PointsOf(path))
    if (point.name == name) return point;
  ADD_FAILURE() << "no point " << name << " in the script";
  return {};
}

void AddLook(Looks& looks, const std::string& name, Look look) {
  Look& at = looks[name];
  if (!at) {
    at = std::move(look);
    return;
  }
  at = [first = at, then = std::move(look)](platform::Machine& m) {
    first(m);
    then(m);
  };
}

void Watch(Viewer& viewer, const std::vector<Point>& points, const Looks& looks,
           const std::function<void(const Point&)>& added) {
  for (const auto& [name, look] : looks) {
    const bool known = std::any_of(points.begin(), points.end(),
                                   [&name = name](const Point& p) { return p.name == name; });
    if (!known) ADD_FAILURE() << "a look for the point \"" << name << "\", which the walk lacks";
  }
  for (const Point& point : points) {
    const auto look = looks.find(point.name);
    if (look == looks.end()) {
      viewer.at(point);
    } else {
      viewer.at(point, [name = point.name, check = look->second](platform::Machine& m) {
        SCOPED_TRACE("at the point \"" + name + "\"");
        check(m);
      });
    }
    if (added) added(point);
  }
}

int RunWatched(const Viewer& viewer, const std::function<void()>& program) {
  try {
    return screen::RunProgram(program);
  } catch (const HeadlessStall& stall) {
    ADD_FAILURE() << stall.what() << "; " << demo::TextsRead() << " texts read; "
                  << viewer.stuck(platform::CurrentMachine());
    return -1;
  }
}

Viewer::Condition TextsRead(int count) {
  return [count](const platform::Machine&) { return demo::TextsRead() == count; };
}

std::uint64_t MetAt(const Viewer& viewer, const std::string& name) {
  const auto& met = viewer.met();
  const auto at = std::find_if(met.begin(), met.end(),
                               [&name](const Viewer::Met& m) { return m.name == name; });
  if (at == met.end()) {
    ADD_FAILURE() << "the point " << name << " was not reached";
    return 0;
  }
  return at->at;
}

std::uint64_t Gap(const Viewer& viewer, const std::string& from, const std::string& to) {
  return MetAt(viewer, to) - MetAt(viewer, from);
}

void ExpectEveryWaitLasted(const Viewer& viewer, const std::vector<Point>& points,
                           std::uint64_t end) {
  const auto& met = viewer.met();
  ASSERT_EQ(met.size(), points.size()) << "points met";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& point = points[i];
    const std::uint64_t gap = (i + 1 < met.size() ? met[i + 1].at : end) - met[i].at;
    std::uint64_t shortest = 0, longest = 0;
    if (!point.act.empty()) {
      shortest = kAnsweredAfter;
      longest = kAnsweredAfter + kAnsweredWithin * point.act.size();
    } else if (point.endsAfter > 0) {
      const auto time = static_cast<std::uint64_t>(point.endsAfter * 100);
      shortest = time - kSeenLate;
      longest = time + kRunsOutWithin;
    } else {
      continue;
    }
    EXPECT_GE(gap, shortest) << "at \"" << point.name << "\"";
    EXPECT_LE(gap, longest) << "at \"" << point.name << "\"";
  }
}

}  // namespace vxk::testing
