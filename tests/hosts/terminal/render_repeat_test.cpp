// Runs of one glyph drawn as the glyph and REP (ESC [ n b): only for the
// kinds of glyph the terminal repeats, straight after the glyph, leaving
// the cursor short of the terminal's last column and only where it is
// shorter; and the
// demonstration's frames drawn that way into libvterm, which repeats both
// kinds, must show every page exactly.

#include <gtest/gtest.h>

#include <string>

#include "fuzz/checks/terminal_model.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/page_cell.h"
#include "vterm_page_check.h"
#include "vterm_screen.h"
#include "walkthrough/walkthrough.h"

namespace vxk::platform::terminal {
namespace {

using testing::PageView;
using testing::ShowsPage;
using testing::VtermScreen;

constexpr RepeatSupport kBoth{true, true}, kAsciiAlone{true, false}, kNone{};
constexpr std::uint8_t kDoubleLine = 0xCD;  // ═

struct RunCase {
  const char* name;
  TerminalSize size;
  RepeatSupport repeat;
  std::uint8_t glyph;
  int from, to;          // the run's columns on row 5
  int shownFrom = 0;     // cells from here to `to` already show the glyph
  std::string expected;  // in the frame that draws the run
  bool repeats = true;   // whether the frame holds a REP at all
};

// The frame that draws the run on a page that showed blanks (or the run's
// tail already).
std::string RunFrame(const RunCase& c) {
  Renderer renderer;
  renderer.resize(c.size);
  renderer.allowRepeat(c.repeat);
  TextPage page{};
  FillPage(page, kBlankCell);
  for (int column = c.shownFrom; c.shownFrom > 0 && column <= c.to; ++column) {
    SetCell(page, 5, column, {c.glyph, 0x07});
  }
  renderer.frame(page, {});
  for (int column = c.from; column <= c.to; ++column) SetCell(page, 5, column, {c.glyph, 0x07});
  return std::string(renderer.frame(page, {}));
}

bool HasRepeat(const std::string& bytes) {
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
    if (end < bytes.size() && bytes[end] == 'b') return true;
  }
  return false;
}

TEST(RendererRepeat, RunsOfOneGlyph) {
  const RunCase cases[] = {
      {"an ASCII run", {25, 80}, kAsciiAlone, 'x', 11, 30, 0, "x\x1b[19b"},
      {"a frame line", {25, 80}, kBoth, kDoubleLine, 11, 30, 0, "═\x1b[19b"},
      {"a frame line where only ASCII repeats",
       {25, 80},
       kAsciiAlone,
       kDoubleLine,
       11,
       30,
       0,
       "════════════════════",
       false},
      {"a run where nothing repeats",
       {25, 80},
       kNone,
       'x',
       11,
       30,
       0,
       "xxxxxxxxxxxxxxxxxxxx",
       false},
      {"up to the last column: the last two cells are written",
       {25, 80},
       kBoth,
       'x',
       61,
       80,
       0,
       "x\x1b[17bxx"},
      {"up to the page's edge in a wider terminal", {30, 100}, kBoth, 'x', 61, 80, 0, "x\x1b[19b"},
      {"two ASCII glyphs: REP is no shorter", {25, 80}, kBoth, 'x', 11, 12, 0, "xx", false},
      {"two frame glyphs: nor here", {25, 80}, kBoth, kDoubleLine, 11, 12, 0, "══", false},
      {"three frame glyphs", {25, 80}, kBoth, kDoubleLine, 11, 13, 0, "═\x1b[2b"},
      {"up to the last cell that changes", {25, 80}, kBoth, 'x', 11, 30, 21, "x\x1b[9b"},
  };
  for (const RunCase& c : cases) {
    const std::string frame = RunFrame(c);
    EXPECT_NE(frame.find(c.expected), std::string::npos) << c.name << ": " << frame;
    EXPECT_EQ(HasRepeat(frame), c.repeats) << c.name << ": " << frame;
  }
}

// Every frame of the demonstration's paths, with REP for the kinds of glyph
// each terminal repeats: libvterm shows each page exactly, the fuzzers'
// terminal model finds REP only where the renderer promises it, and the
// paths take fewer bytes than without.
TEST(RendererRepeat, ShowsEveryFrameOfTheDemonstrationOnLibvterm) {
  struct Run {
    walkthrough::Path path;
    RenderStyle style;
    TerminalSize size;
    RepeatSupport repeat;
  };
  const Run runs[] = {
      {walkthrough::Path::WithMouse, {Palette::Sixteen, false}, {25, 80}, kBoth},
      {walkthrough::Path::WithMouse, {Palette::Xterm256, false}, {25, 80}, kAsciiAlone},
      {walkthrough::Path::WithoutMouse, {Palette::Vga, false}, {31, 93}, kBoth},
      {walkthrough::Path::AnswerNo, {Palette::Xterm256, false}, {25, 80}, kBoth},
      {walkthrough::Path::AnswerNo, {Palette::Mono, true}, {25, 80}, kAsciiAlone},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(std::string(walkthrough::Name(run.path)) + " on " +
                 std::to_string(run.size.columns) + " x " + std::to_string(run.size.rows) +
                 (run.repeat.multibyte ? ", both kinds repeated" : ", ASCII repeated"));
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
    EXPECT_LT(bytes, bytesWithout) << "REP saved nothing";
  }
}

}  // namespace
}  // namespace vxk::platform::terminal
