// Whether the terminal gets REP: what VXK_REP asks, which terminals are not
// asked, and what the answers to the question prove, from a terminal that
// repeats both kinds of glyph (libvterm 0.1.4), one that repeats ASCII
// alone (as tmux 3.3 does) and one that repeats nothing.

#include "platform/hosts/terminal/repeat_probe.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/hosts/terminal/input_decoder.h"
#include "recording_sink.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

TEST(RepeatChoice, FromVxkRep) {
  EXPECT_EQ(ParseRepeatChoice(nullptr), RepeatChoice::Auto);
  EXPECT_EQ(ParseRepeatChoice(""), RepeatChoice::Auto);
  EXPECT_EQ(ParseRepeatChoice("auto"), RepeatChoice::Auto);
  EXPECT_EQ(ParseRepeatChoice("on"), RepeatChoice::On);
  EXPECT_EQ(ParseRepeatChoice("off"), RepeatChoice::Off);
  for (const char* bad : {"ON", "yes", "1", "of", "auto "}) {
    EXPECT_FALSE(ParseRepeatChoice(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(RepeatChoice, TerminalsKnownToRepeatBadlyAreNotAsked) {
  struct Case {
    TerminalTraits traits;
    bool bad;
  };
  const Case cases[] = {
      {{.term = "xterm-256color"}, false},
      {{.term = "linux"}, true},
      {{.term = "linux-16color"}, true},
      {{.term = "screen"}, true},
      {{.term = "screen-256color"}, true},
      {{.term = "screen", .insideTmux = true}, false},  // tmux's own default TERM
      {{.term = "tmux-256color", .insideTmux = true}, false},
      {{.term = "xterm-256color", .insideScreen = true}, true},
      {{.term = "xterm-256color", .termProgram = "Apple_Terminal"}, true},
      {{.term = "xterm-256color", .termProgram = "iTerm.app"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RepeatsBadly(c.traits), c.bad)
        << "TERM=" << c.traits.term << " TERM_PROGRAM=" << c.traits.termProgram
        << " TMUX=" << c.traits.insideTmux << " STY=" << c.traits.insideScreen;
  }
}

TEST(RepeatProbe, EachAnswerSettlesItsKindOfGlyphOnce) {
  struct Case {
    const char* terminal;
    int asciiColumn, multibyteColumn;
    RepeatSupport proven;
  };
  const Case cases[] = {
      {"repeats both", 5, 5, {true, true}},
      {"repeats ASCII alone", 5, 2, {true, false}},
      {"knows no REP", 2, 2, {false, false}},
      {"moves oddly", 3, 7, {false, false}},
  };
  for (const Case& c : cases) {
    RepeatProbe probe;
    probe.answer(RepeatProbe::kAsciiRow, c.asciiColumn);
    EXPECT_FALSE(probe.settled()) << c.terminal;
    probe.answer(RepeatProbe::kMultibyteRow, c.multibyteColumn);
    EXPECT_TRUE(probe.settled()) << c.terminal;
    EXPECT_EQ(probe.proven(), c.proven) << c.terminal;
    // Later reports on the same rows, or on others, prove nothing more.
    probe.answer(RepeatProbe::kAsciiRow, 5);
    probe.answer(RepeatProbe::kMultibyteRow, 5);
    probe.answer(7, 5);
    EXPECT_EQ(probe.proven(), c.proven) << c.terminal;
  }
}

// The question on an independent terminal emulator, its answers through
// the input decoder: libvterm 0.1.4 repeats both kinds of glyph.
TEST(RepeatProbe, LibvtermAnswersThatItRepeatsBoth) {
  testing::VtermScreen terminal(25, 80);
  terminal.write(RepeatProbe::Question(true));
  const std::string answers = terminal.takeAnswers();
  EXPECT_EQ(answers, "\x1b[2;5R\x1b[3;5R");

  InputDecoder decoder;
  testing::RecordingSink sink;
  decoder.feed(answers, 0, sink);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"report r2 c5", "report r3 c5"}));
  RepeatProbe probe;
  probe.answer(2, 5);
  probe.answer(3, 5);
  EXPECT_EQ(probe.proven(), (RepeatSupport{true, true}));

  // Its cells: the glyph four times on each row, which the frame's clear
  // that follows puts back.
  EXPECT_EQ(terminal.text(1, 0, 5), "xxxx ");
  EXPECT_EQ(terminal.text(2, 0, 5), "════ ");
}

TEST(RepeatProbe, TheQuestionForAnAsciiTerminalIsAsciiAlone) {
  const std::string_view question = RepeatProbe::Question(false);
  for (char c : question) EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
  testing::VtermScreen terminal(25, 80);
  terminal.write(question);
  EXPECT_EQ(terminal.takeAnswers(), "\x1b[2;5R");
}

}  // namespace
}  // namespace vxk::platform::terminal
