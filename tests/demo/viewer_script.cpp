#include "demo/viewer_script.h"

#include <gtest/gtest.h>

#include "demo/demo_texts.h"

namespace vxk::testing {

namespace {
constexpr double kViewerPause = 0.2;
}

ViewerScript& ViewerScript::at(std::string name, int texts, Ready ready, Look look, Act act) {
  pc_.host.when(
      [this, texts, ready](const platform::Machine& m) {
        return pc_.host.polls() >= quietUntil_ && pc_.machine.keyboard().empty() &&
               demo::TextsRead() == texts && ready(Page(m.page()));
      },
      [this, name, look](platform::Machine& m) {
        reached_.push_back(name);
        reachedAt_.push_back(pc_.host.elapsed());
        SCOPED_TRACE("at the point \"" + name + "\"");
        if (look) look(m);
        settle();
      });
  if (act) then(kViewerPause, std::move(act));
  return *this;
}

ViewerScript& ViewerScript::then(double seconds, Act act) {
  pc_.host.after(seconds, [this, act](platform::Machine& m) {
    act(m);
    settle();
  });
  return *this;
}

ViewerScript::Act Press(char c) {
  return [c](platform::Machine& m) { m.keyboard().push({static_cast<std::uint8_t>(c), 0}); };
}

ViewerScript::Act PressExtended(std::uint8_t scanCode) {
  return [scanCode](platform::Machine& m) { m.keyboard().push({0, scanCode}); };
}

ViewerScript::Act Click(std::uint16_t bits) {
  return [bits](platform::Machine& m) {
    m.mouseDriver().buttonsChanged(bits);
    m.mouseDriver().buttonsChanged(0);
  };
}

ViewerScript::Act MoveTo(int row, int column) {
  return [row, column](platform::Machine& m) { m.mouseDriver().pointerMovedToCell(row, column); };
}

bool AnyScreen(const Page&) {
  return true;
}

ViewerScript::Ready Shows(int row, int column, std::string text) {
  return [row, column, text](const Page& page) {
    return page.textAt(row, column, static_cast<int>(text.size())) == text;
  };
}

}  // namespace vxk::testing
