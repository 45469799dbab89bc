#include "walkthrough/viewer.h"

namespace vxk::walkthrough {

namespace {
// A viewer reads the screen for a moment before answering, so every wait
// for the viewer lasts a while, as it would in front of a person.
constexpr double kViewerPause = 0.2;
constexpr double kButtonHeld = 0.1;
}  // namespace

std::vector<Step> Press(char c) {
  return {{.kind = Step::Kind::Key, .key = {static_cast<std::uint8_t>(c), 0}}};
}

std::vector<Step> PressExtended(std::uint8_t scanCode) {
  return {{.kind = Step::Kind::Key, .key = {0, scanCode}}};
}

std::vector<Step> Click(std::uint16_t bits) {
  return {{.kind = Step::Kind::Buttons, .buttons = bits},
          {.kind = Step::Kind::Buttons, .buttons = 0}};
}

std::vector<Step> MoveTo(int row, int column) {
  return {{.kind = Step::Kind::Move, .row = row, .column = column}};
}

void Apply(const Step& step, platform::Machine& machine) {
  switch (step.kind) {
    case Step::Kind::Key:
      machine.keyboard().push(step.key);
      break;
    case Step::Kind::Buttons:
      machine.mouseDriver().buttonsChanged(step.buttons);
      break;
    case Step::Kind::Move:
      machine.mouseDriver().pointerMovedToCell(step.row, step.column);
      break;
  }
}

Viewer::Viewer(platform::HeadlessHost& host, Hooks hooks) : host_(host), hooks_(std::move(hooks)) {}

Viewer& Viewer::at(const Point& point, Look look, Condition also) {
  points_.push_back(point);
  host_.when(
      [this, sight = point.sight, also](const platform::Machine& m) {
        return host_.polls() >= quietUntil_ && m.keyboard().empty() && Sees(sight, m) &&
               (!also || also(m));
      },
      [this, name = point.name, look](platform::Machine& m) {
        met_.push_back({name, host_.elapsed()});
        if (hooks_.onWait) hooks_.onWait(m, name);
        if (look) look(m);
        settle();
      });
  double pause = kViewerPause;
  for (const Step& step : point.act) {
    host_.after(pause, [this, step, name = point.name](platform::Machine& m) {
      if (hooks_.onStep) hooks_.onStep(m, name, step);
      Apply(step, m);
      settle();
    });
    pause = kButtonHeld;
  }
  return *this;
}

Viewer& Viewer::then(double seconds, platform::HeadlessHost::Action action) {
  host_.after(seconds, [this, action = std::move(action)](platform::Machine& m) {
    action(m);
    settle();
  });
  return *this;
}

std::string Viewer::stuck(const platform::Machine& machine) const {
  std::string account =
      "the last point met was \"" + (met_.empty() ? std::string("none") : met_.back().name) + "\"";
  if (met_.size() < points_.size()) {
    const Point& next = points_[met_.size()];
    account += ", waiting for \"" + next.name + "\": " + Describe(next.sight);
  }
  return account + "; the screen:\n" + ScreenText(machine.page());
}

}  // namespace vxk::walkthrough
