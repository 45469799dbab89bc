// Runs of one glyph drawn as the glyph and REP (ESC [ n b): only for the
// kinds of glyph the terminal repeats, straight after the glyph, leaving
// the cursor short of the terminal's last column and only where it is
// shorter.

#include <gtest/gtest.h>

#include <string>

#include "fuzz/checks/terminal_model.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/page_cell.h"
#include "vterm_page_check.h"
#include "vterm_screen.h"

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

}  // namespace
}  // namespace vxk::platform::terminal
