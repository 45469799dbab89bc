#include "demo/viewer_script.h"

#include <gtest/gtest.h>

#include "demo/demo_texts.h"
#include "platform/current.h"
#include "platform/hosts/headless/headless.h"
#include "platform/page_cell.h"
#include "screen/program.h"

namespace vxk::testing {

namespace {
constexpr double kViewerPause = 0.2;
constexpr double kButtonHeld = 0.1;
}  // namespace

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
  double pause = kViewerPause;
  for (Step& step : act.steps) {
    then(pause, std::move(step));
    pause = kButtonHeld;
  }
  return *this;
}

ViewerScript& ViewerScript::then(double seconds, Step step) {
  pc_.host.after(seconds, [this, step](platform::Machine& m) {
    step(m);
    settle();
  });
  return *this;
}

namespace {
// The page as text, one line per row, characters outside ASCII as '#'.
std::string ScreenText(const platform::TextPage& page) {
  std::string text;
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      const std::uint8_t c = platform::CellAt(page, row, column).character;
      text.push_back(c >= 32 && c < 127 ? static_cast<char>(c) : '#');
    }
    text.push_back('\n');
  }
  return text;
}
}  // namespace

int RunWatched(ViewerScript& viewer, const std::function<void()>& program) {
  try {
    return screen::RunProgram(program);
  } catch (const HeadlessStall& stall) {
    ADD_FAILURE() << stall.what() << "; the last point met was \""
                  << (viewer.reached().empty() ? "none" : viewer.reached().back()) << "\", after "
                  << viewer.reached().size() << " points; " << demo::TextsRead()
                  << " texts read; the screen:\n"
                  << ScreenText(platform::CurrentMachine().page());
    return -1;
  }
}

ViewerScript::Act Press(char c) {
  return ViewerScript::Step([c](platform::Machine& m) {
    m.keyboard().push({static_cast<std::uint8_t>(c), 0});
  });
}

ViewerScript::Act PressExtended(std::uint8_t scanCode) {
  return ViewerScript::Step([scanCode](platform::Machine& m) { m.keyboard().push({0, scanCode}); });
}

ViewerScript::Act Click(std::uint16_t bits) {
  return std::vector<ViewerScript::Step>{
      [bits](platform::Machine& m) { m.mouseDriver().buttonsChanged(bits); },
      [](platform::Machine& m) { m.mouseDriver().buttonsChanged(0); }};
}

ViewerScript::Act MoveTo(int row, int column) {
  return ViewerScript::Step(
      [row, column](platform::Machine& m) { m.mouseDriver().pointerMovedToCell(row, column); });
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
