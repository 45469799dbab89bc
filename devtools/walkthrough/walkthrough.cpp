#include "walkthrough/walkthrough.h"

#include <string>

#include "demo/demo.h"
#include "platform/current.h"
#include "platform/hosts/headless/headless.h"
#include "vxk/program.h"
#include "walkthrough/points.h"

namespace vxk::walkthrough {

namespace {

class WatchedHost : public platform::HeadlessHost {
 public:
  explicit WatchedHost(const Observer& observer) : observer_(observer) {}
  void poll(platform::Machine& machine) override {
    HeadlessHost::poll(machine);
    if (observer_.onPoll) observer_.onPoll(machine);
  }

 private:
  const Observer& observer_;
};

[[noreturn]] void Stuck(Path path, const Viewer& viewer, const std::string& why,
                        const platform::Machine& machine) {
  throw WalkStall("the " + std::string(Name(path)) + " walk " + why + "; " + viewer.stuck(machine));
}

}  // namespace

int Walk(Path path, const Observer& observer) {
  WatchedHost host(observer);
  platform::Machine machine(host, platform::Machine::Options{path != Path::WithoutMouse});
  platform::MachineInstallation installation(machine);
  Viewer viewer(host, {.onWait = observer.onWait, .onStep = observer.onStep});
  for (const Point& point : PointsOf(path)) viewer.at(point);

  int status = 0;
  try {
    status = screen::RunProgram(demo::RunDemo);
  } catch (const HeadlessStall& stall) {
    Stuck(path, viewer, std::string("stalled (") + stall.what() + ")", machine);
  }
  if (!host.scriptDone()) Stuck(path, viewer, "ended before the viewer's last step", machine);
  return status;
}

std::vector<std::string_view> WaitNames(Path path) {
  static const auto names = [] {
    std::vector<std::vector<std::string>> all;
    for (Path p : AllPaths()) {
      all.emplace_back();
      for (const Point& point : PointsOf(p)) all.back().push_back(point.name);
    }
    return all;
  }();
  const auto& of = names[static_cast<std::size_t>(path)];
  return {of.begin(), of.end()};
}

std::vector<Path> AllPaths() {
  return {Path::WithMouse, Path::WithoutMouse, Path::AnswerNo};
}

std::string_view Name(Path path) {
  switch (path) {
    case Path::WithMouse:
      return "with-mouse";
    case Path::WithoutMouse:
      return "without-mouse";
    case Path::AnswerNo:
      return "answer-no";
  }
  return "unknown";
}

}  // namespace vxk::walkthrough
