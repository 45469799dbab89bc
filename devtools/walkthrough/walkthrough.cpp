#include "walkthrough/walkthrough.h"

#include <string>

#include "demo/demo.h"
#include "demo/demo_texts.h"
#include "platform/cp437.h"
#include "platform/current.h"
#include "platform/page_cell.h"
#include "screen/program.h"
#include "walkthrough/points.h"

namespace vxk::walkthrough {

namespace {

// A viewer reads the screen for a moment before answering, so every wait
// for the viewer lasts a while, as it would in front of a person.
constexpr double kViewerPause = 0.2;
constexpr double kButtonHeld = 0.1;
// The program takes a key or a click within a few polls; until then the
// screen still shows the point just answered.
constexpr std::uint64_t kSettlePolls = 5;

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

class Viewer {
 public:
  Viewer(WatchedHost& host, const Observer& observer) : host_(host), observer_(observer) {}

  void add(const Point& point) {
    host_.when(
        [this, texts = point.texts, ready = point.ready](const platform::Machine& m) {
          return host_.polls() >= quietUntil_ && platform::CurrentMachine().keyboard().empty() &&
                 demo::TextsRead() == texts && ready(m);
        },
        [this, name = point.name](platform::Machine& m) {
          lastPoint_ = name;
          if (observer_.onWait) observer_.onWait(m, name);
          settle();
        });
    double pause = kViewerPause;
    for (const Step& step : point.act) {
      host_.after(pause, [this, step, name = point.name](platform::Machine& m) {
        if (observer_.onStep) observer_.onStep(m, name, step);
        Apply(step, m);
        settle();
      });
      pause = kButtonHeld;
    }
  }

  const std::string& lastPoint() const { return lastPoint_; }

 private:
  void settle() { quietUntil_ = host_.polls() + kSettlePolls; }

  WatchedHost& host_;
  const Observer& observer_;
  std::uint64_t quietUntil_ = 0;
  std::string lastPoint_ = "none";
};

std::string ScreenText(const platform::TextPage& page) {
  std::string text;
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      text += platform::Cp437Utf8(platform::CellAt(page, row, column).character);
    }
    text.push_back('\n');
  }
  return text;
}

[[noreturn]] void Stuck(Path path, const Viewer& viewer, const std::string& why,
                        const platform::Machine& machine) {
  throw WalkStall("the " + std::string(Name(path)) + " walk " + why +
                  "; the last point met was \"" + viewer.lastPoint() + "\", with " +
                  std::to_string(demo::TextsRead()) + " texts read; the screen:\n" +
                  ScreenText(machine.page()));
}

}  // namespace

int Walk(Path path, const Observer& observer) {
  WatchedHost host(observer);
  platform::Machine machine(host, platform::Machine::Options{path != Path::WithoutMouse});
  platform::MachineInstallation installation(machine);
  Viewer viewer(host, observer);
  for (const Point& point : PointsOf(path)) viewer.add(point);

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
