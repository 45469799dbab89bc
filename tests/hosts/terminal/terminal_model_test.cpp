// The renderer fuzzer's model of a terminal is its only judge: each rule it
// enforces must catch the fault it is there for, and a sound frame must pass.

#include "fuzz/checks/terminal_model.h"

#include <gtest/gtest.h>

#include <string>

namespace vxk::fuzz {
namespace {

TEST(TerminalModel, CatchesEachFaultAndPassesSoundFrames) {
  struct Case {
    const char* name;
    std::string frame;
    bool ascii;
    bool sound;
    platform::terminal::RepeatSupport repeat{true, true};
  };
  const platform::terminal::RepeatSupport kAsciiRepeats{true, false};
  const Case cases[] = {
      {"placed writes, moves and erases",
       "\x1b[?2026h\x1b[2J\x1b[1;1Hab\x1b[3C\r\n\x1b[5Gc\x1b[2b\x1b[K\x1b[31;44m\x1b[?2026l", false,
       true},
      {"the last cell of the screen", "\x1b[10;20Hx", false, true},
      {"modes put back, the cursor sent home", "\x1b[r\x1b[4l\x1b[20lx", false, true},
      {"a frame glyph and a shade", "\x1b[H\xe2\x95\x94\xe2\x96\x91", false, true},
      {"a write before any placing", "x", false, false},
      {"a move beyond the last column", "\x1b[1;21H", false, false},
      {"a move below the last row", "\x1b[11;1H", false, false},
      {"a relative move off the edge", "\x1b[1;18H\x1b[5C", false, false},
      {"a write past the last column", "\x1b[1;20Hxy", false, false},
      {"a line feed that scrolls", "\x1b[10;1H\n", false, false},
      {"a raw control byte", "\x1b[H\x01", false, false},
      {"a C1 control in UTF-8", "\x1b[H\xc2\x85", false, false},
      {"an overlong UTF-8 form", "\x1b[H\xc0\xa0", false, false},
      {"a glyph cut short", "\x1b[H\xe2\x95", false, false},
      {"UTF-8 in ASCII-only output", "\x1b[H\xe2\x95\x94", true, false},
      {"synchronized output left open", "\x1b[?2026h\x1b[Hx", false, false},
      {"synchronized output closed twice", "\x1b[?2026l", false, false},
      {"a sequence broken off", "\x1b[H\x1b[1;", false, false},
      {"a repeat that leaves the cursor short of the last column", "\x1b[1;16Hx\x1b[2b", false,
       true},
      {"a repeat that leaves the cursor in the last column", "\x1b[1;17Hx\x1b[2b", false, false},
      {"a repeat into the last column", "\x1b[1;17Hx\x1b[3b", false, false},
      {"a repeat after a colour change", "\x1b[Hx\x1b[31m\x1b[2b", false, false},
      {"a repeat after a move", "\x1b[Hx\x1b[3;1H\x1b[2b", false, false},
      {"a repeat of a repeat", "\x1b[Hx\x1b[2b\x1b[2b", false, false},
      {"a repeat with nothing written", "\x1b[H\x1b[2b", false, false},
      {"an ASCII repeat where only those work", "\x1b[Hx\x1b[5b", false, true, kAsciiRepeats},
      {"a frame line repeated where only ASCII is", "\x1b[H\xe2\x95\x90\x1b[5b", false, false,
       kAsciiRepeats},
      {"a repeat where none works", "\x1b[Hx\x1b[5b", false, false, {}},
  };
  for (const Case& c : cases) {
    TerminalModel terminal;
    terminal.resize({10, 20});
    terminal.requireAscii(c.ascii);
    terminal.allowRepeat(c.repeat);
    const auto broken = terminal.frame(c.frame);
    EXPECT_EQ(!broken.has_value(), c.sound) << c.name << ": " << broken.value_or("sound");
  }
}

TEST(TerminalModel, CursorIsUnknownAfterAResizeOrALoss) {
  TerminalModel terminal;
  ASSERT_FALSE(terminal.frame("\x1b[5;5Hx").has_value());
  terminal.resize({10, 20});
  EXPECT_TRUE(terminal.frame("y").has_value());
  ASSERT_FALSE(terminal.frame("\x1b[5;5Hx").has_value());
  terminal.forgetCursor();
  EXPECT_TRUE(terminal.frame("y").has_value());
}

}  // namespace
}  // namespace vxk::fuzz
