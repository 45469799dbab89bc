// The demonstration's own frames, from a whole scripted run on the headless
// machine, drawn through the renderer into libvterm: every frame the
// terminal is sent must leave it showing the page exactly, with and without
// REP for the kinds of glyph the terminal repeats; the fuzzers' terminal
// model finds REP only where the renderer promises it, and REP saves bytes.

#include <gtest/gtest.h>

#include <string>

#include "fuzz/checks/terminal_model.h"
#include "hosts/terminal/vterm_page_check.h"
#include "hosts/terminal/vterm_screen.h"
#include "platform/hosts/terminal/renderer.h"
#include "walkthrough/walkthrough.h"

namespace vxk::platform::terminal {
namespace {

using testing::PageView;
using testing::ShowsPage;
using testing::VtermScreen;

constexpr RepeatSupport kNone{}, kBoth{true, true}, kAsciiAlone{true, false};

TEST(RendererOnVterm, ShowsEveryFrameOfTheDemonstration) {
  struct Run {
    walkthrough::Path path;
    RenderStyle style;
    TerminalSize size;
    RepeatSupport repeat;
  };
  const Run runs[] = {
      {walkthrough::Path::WithMouse, {Palette::Sixteen, false}, {25, 80}, kNone},
      {walkthrough::Path::WithMouse, {Palette::Linux, false}, {31, 93}, kNone},
      {walkthrough::Path::WithoutMouse, {Palette::Vga, false}, {25, 80}, kNone},
      {walkthrough::Path::AnswerNo, {Palette::Mono, true}, {25, 80}, kNone},
      {walkthrough::Path::WithMouse, {Palette::Sixteen, false}, {25, 80}, kBoth},
      {walkthrough::Path::WithMouse, {Palette::Xterm256, false}, {25, 80}, kAsciiAlone},
      {walkthrough::Path::WithoutMouse, {Palette::Vga, false}, {31, 93}, kBoth},
      {walkthrough::Path::AnswerNo, {Palette::Xterm256, false}, {25, 80}, kBoth},
      {walkthrough::Path::AnswerNo, {Palette::Mono, true}, {25, 80}, kAsciiAlone},
  };
  for (const Run& run : runs) {
    const bool repeats = run.repeat.ascii || run.repeat.multibyte;
    SCOPED_TRACE(std::string(walkthrough::Name(run.path)) + " on " +
                 std::to_string(run.size.columns) + " x " + std::to_string(run.size.rows) +
                 (run.repeat.multibyte ? ", both kinds repeated"
                  : repeats            ? ", ASCII repeated"
                                       : ", no REP"));
    Renderer renderer, without;
    for (Renderer* r : {&renderer, &without}) {
      r->resize(run.size);
      r->setStyle(run.style);
    }
    renderer.allowRepeat(run.repeat);
    fuzz::TerminalModel model;
    model.resize(run.size);
    model.requireAscii(run.style.ascii);
    model.allowRepeat(run.repeat);
    VtermScreen terminal(run.size.rows, run.size.columns);
    terminal.write("\x1b[?7l");  // as the terminal session leaves it
    std::size_t bytes = 0, bytesWithout = 0;
    int frames = 0, failures = 0;
    walkthrough::Observer observer;
    observer.onPoll = [&](const Machine& machine) {
      const MouseDriver::CursorOverlay overlay =
          machine.mousePresent() ? machine.mouseDriver().overlay() : MouseDriver::CursorOverlay{};
      bytesWithout += without.frame(machine.page(), overlay).size();
      const std::string_view frame = renderer.frame(machine.page(), overlay);
      if (frame.empty() || failures > 0) return;
      ++frames;
      bytes += frame.size();
      terminal.write(frame);
      if (const auto broken = model.frame(frame)) {
        ++failures;
        ADD_FAILURE() << "frame " << frames << ": " << *broken;
      }
      const auto shown =
          ShowsPage(terminal, PageView{machine.page(), overlay, run.style, run.size,
                                       renderer.originRow(), renderer.originColumn()});
      if (!shown) {
        ++failures;
        ADD_FAILURE() << "frame " << frames << ": " << shown.message();
      }
    };
    EXPECT_EQ(walkthrough::Walk(run.path, observer), 0);
    EXPECT_GT(frames, 20) << "the run drew its scenes";
    if (repeats) {
      EXPECT_LT(bytes, bytesWithout) << "REP saved nothing";
    }
  }
}

}  // namespace
}  // namespace vxk::platform::terminal
