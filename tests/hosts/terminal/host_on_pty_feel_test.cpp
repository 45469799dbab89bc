// How the terminal host behaves toward its user on a pseudo-terminal: REP
// only where the terminal proves it, its answers never taken for keys; no
// input for a page hidden behind the size notice; and a wait for input alone
// that never wakes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/current.h"
#include "platform/hosts/terminal/repeat_probe.h"
#include "platform/hosts/terminal/terminal_host.h"
#include "platform/machine.h"
#include "platform/page_cell.h"
#include "pty_process.h"
#include "pty_screen.h"
#include "repeated_glyphs.h"
#include "vterm_screen.h"

namespace vxk::platform::terminal {
namespace {

using testing::Occurrences;
using testing::PtyProcess;
using testing::PtyScreen;
using testing::RepeatedAfter;
using testing::VtermScreen;

constexpr std::uint8_t kDoubleLine = 0xCD, kSingleLine = 0xC4;

void Show(Machine& machine, int row, int column, std::string_view text) {
  for (char c : text) SetCell(machine.page(), row, column++, {static_cast<std::uint8_t>(c), 0x1E});
}

void Runs(Machine& machine, std::uint8_t ascii, std::uint8_t line) {
  for (int column = 11; column <= 70; ++column) {
    SetCell(machine.page(), 5, column, {ascii, 0x1E});
    SetCell(machine.page(), 6, column, {line, 0x1E});
  }
}

// READY, a run of ASCII glyphs on row 5 and of frame lines on row 6; every
// key typed shown on row 10 ("[n]" for an extended key); n changes the runs
// and shows NEXT, q ends it. `mouse`: with a driver, whose queued button
// changes (never taken: the program only reads keys) show on row 11.
int RunsProgram(bool mouse) {
  TerminalHost host;
  if (host.start()) return 50;
  Machine machine(host, Machine::Options{mouse});
  MachineInstallation installation(machine);
  Show(machine, 1, 1, "READY");
  Runs(machine, 'x', kDoubleLine);
  std::string keys = "KEYS ";
  for (;;) {
    const auto key = machine.readKey();
    Show(machine, 11, 1, "QUEUED " + std::to_string(machine.mouseDriver().queuedButtonChanges()));
    if (!key) continue;
    if (key->character == 'q') return 0;
    if (key->character == 'n') {
      Runs(machine, '-', kSingleLine);
      Show(machine, 3, 20, "NEXT");
    }
    keys += key->character != 0 ? std::string(1, static_cast<char>(key->character))
                                : "[" + std::to_string(key->scanCode) + "]";
    Show(machine, 10, 1, keys);
  }
}

TEST(RepeatOnPty, ATerminalThatNeverAnswersGetsNoRepAndNothingStray) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return RunsProgram(false); });
  PtyScreen screen(process, 25, 80);  // libvterm answers, but its answers go nowhere
  ASSERT_TRUE(screen.waitForText("READY"));
  process.write("n");
  ASSERT_TRUE(screen.waitForText("NEXT")) << screen.contents();

  const std::string& output = process.output();
  const std::string_view question = RepeatProbe::Question(true);
  EXPECT_EQ(Occurrences(output, question), 1u) << "asked once";
  std::string rest = output;
  rest.erase(rest.find(question), question.size());
  EXPECT_TRUE(RepeatedAfter(rest).empty()) << "a REP no answer proved";
  EXPECT_EQ(screen.screen().text(1, 0, 10), std::string(10, ' ')) << "the probe's cells";
  EXPECT_EQ(screen.screen().text(2, 0, 10), std::string(10, ' ')) << "the probe's cells";
  EXPECT_EQ(screen.screen().text(4, 10, 60), std::string(60, '-'));
  std::string lines;
  for (int i = 0; i < 60; ++i) lines += "─";
  EXPECT_EQ(screen.screen().text(5, 10, 60), lines);
  process.write("q");
  EXPECT_EQ(process.wait(), 0);
}

// The answers tmux 3.3 gives: ASCII glyphs repeat, frame lines do not.
TEST(RepeatOnPty, AnAnswerBringsRepForTheGlyphsItProves) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return RunsProgram(false); });
  PtyScreen screen(process, 25, 80);
  ASSERT_TRUE(screen.waitForText("READY"));
  process.write("\x1b[2;5R\x1b[3;2R");
  process.write("n");
  ASSERT_TRUE(screen.waitForText("NEXT")) << screen.contents();
  EXPECT_NE(screen.contents().find("KEYS n "), std::string::npos) << "the answers are no keys";

  const std::string& output = process.output();
  const std::string_view question = RepeatProbe::Question(true);
  const std::string after = output.substr(output.find(question) + question.size());
  const std::vector<unsigned char> repeated = RepeatedAfter(after);
  EXPECT_FALSE(repeated.empty()) << "the ASCII run drawn without REP";
  for (unsigned char glyph : repeated) EXPECT_LT(glyph, 0x80u) << "a frame line repeated";
  EXPECT_EQ(screen.screen().text(4, 10, 60), std::string(60, '-'));
  process.write("q");
  EXPECT_EQ(process.wait(), 0);
}

// The answers come among keys typed meanwhile, and may come late: the keys
// keep their order, and no answer is ever a key (a cursor report reads like
// F3 with a modifier).
TEST(RepeatOnPty, AnswersAmongKeysAndLateOnesAreNoKeys) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return RunsProgram(false); });
  PtyScreen screen(process, 25, 80);
  ASSERT_TRUE(screen.waitForText("READY"));
  process.write("ab\x1b[2;5Rcd\x1b[3;5Re");
  ASSERT_TRUE(screen.waitForText("KEYS abcde")) << screen.contents();
  process.write("\x1b[2;5R\x1b[3;5R\x1b[7;12Rf");  // late, repeated, or for nobody
  ASSERT_TRUE(screen.waitForText("KEYS abcdef")) << screen.contents();
  EXPECT_EQ(screen.contents().find("[61]"), std::string::npos);
  process.write("q");
  EXPECT_EQ(process.wait(), 0);
}

// While the terminal is too small, the size notice stands in for the page:
// keys and clicks would act on a screen nobody sees, and go nowhere.
TEST(SizeNoticeOnPty, NoInputReachesAPageThatDoesNotShow) {
  PtyProcess process = PtyProcess::Fork(25, 80, [] { return RunsProgram(true); });
  ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("READY"));
  process.resize(20, 60);
  ASSERT_TRUE(PtyScreen(process, 20, 60).waitForText("80 x 25"));
  process.write("ab\x1b[<0;30;10M\x1b[<0;30;10m");
  ::usleep(100'000);  // time to take them, were they taken
  process.resize(25, 80);
  PtyScreen again(process, 25, 80);
  ASSERT_TRUE(again.waitForText("READY"));
  process.write("c");
  ASSERT_TRUE(again.waitForText("KEYS c")) << again.contents();
  EXPECT_EQ(again.contents().find("KEYS abc"), std::string::npos);
  EXPECT_NE(again.contents().find("QUEUED 0"), std::string::npos) << again.contents();
  process.write("\x1b[<0;30;10M\x1b[<0;30;10m");
  EXPECT_TRUE(again.waitForText("QUEUED 2")) << "a click on the page itself";
  process.write("q");
  EXPECT_EQ(process.wait(), 0);
}

// A terminal without an alternate screen keeps what was drawn last: the
// page the program left at its end, even when it ended without waiting
// again.
long VoluntarySwitches(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.starts_with("voluntary_ctxt_switches:")) return std::stol(line.substr(24));
  }
  return -1;
}

// A program that waits for a key with no time limit sleeps until one comes:
// no timer wakes it. One that reads the clock as it waits rests in ticks.
TEST(WaitsOnPty, AWaitForInputAloneNeverWakes) {
  for (const bool timed : {false, true}) {
    SCOPED_TRACE(timed ? "reading the clock" : "keys alone");
    PtyProcess process = PtyProcess::Fork(25, 80, [timed] {
      TerminalHost host;
      if (host.start()) return 50;
      Machine machine(host, Machine::Options{false});
      MachineInstallation installation(machine);
      Show(machine, 1, 1, "READY");
      for (;;) {
        if (timed) machine.timeOfDay();
        if (const auto key = machine.readKey(); key && key->character == 'q') return 0;
      }
    });
    ASSERT_TRUE(PtyScreen(process, 25, 80).waitForText("READY"));
    ::usleep(500'000);  // past the first polls of the wait
    const long before = VoluntarySwitches(process.pid());
    ::usleep(500'000);
    const long woken = VoluntarySwitches(process.pid()) - before;
    ASSERT_GE(before, 0) << "no count from the kernel";
    if (timed) {
      EXPECT_GT(woken, 0);
    } else {
      EXPECT_EQ(woken, 0);
    }
    process.write("q");
    EXPECT_EQ(process.wait(), 0);
  }
}

}  // namespace
}  // namespace vxk::platform::terminal
