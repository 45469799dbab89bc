// The fatal error report: its text and place on the screen, the module it
// names, the wait for a key that ends it, and the program's end.

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <source_location>
#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/program.h"
#include "screen/text.h"
#include "stop_check.h"
#include "support/headless_pc.h"

namespace vxk::screen {
namespace {

using testing::HeadlessPc;
using testing::RunExpectingStop;

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value);
  return text;
}

TEST(FatalErrorReport, IsWrittenAtTheCursorInTheCurrentColoursAndEndsWithStatusZero) {
  HeadlessPc pc;
  std::source_location failingCall;
  const auto outcome = RunExpectingStop(
      pc,
      [&] {
        SetColors(14, 1);
        ClearScreen();
        LocateCursor(3, 5);
        ConsolePrint("abc");
        failingCall = std::source_location::current();
        Chr(300, failingCall);
      },
      "Illegal function call");

  EXPECT_EQ(outcome.status, 0);
  EXPECT_FALSE(outcome.finished);
  const std::string expected = "Illegal function call in module VXK-DEMO at address 1000:" +
                               Hex4(failingCall.line() & 0xFFFF);
  EXPECT_EQ(outcome.reportRow, 4);
  EXPECT_EQ(outcome.reportLine, expected);
  EXPECT_EQ(pc.textAt(3, 5, 3), "abc");
  EXPECT_EQ(pc.row(5), std::string(80, ' '));
  EXPECT_EQ(pc.textAt(6, 1, 32), "Hit any key to return to system ");
  for (int column = 1; column <= static_cast<int>(expected.size()); ++column) {
    ASSERT_EQ(pc.attrAt(4, column), 30) << "column " << column;
  }
  EXPECT_EQ(Console().cursorRow, 7);
  EXPECT_EQ(Console().cursorColumn, 1);
  EXPECT_EQ(Console().attribute, 30);
}

TEST(FatalErrorReport, NamesTheModuleWhoseCodeMadeTheFailingCall) {
  // The toolkit's own, and a program's, whose names are padded or cut to 8.
  const struct {
    Module module;
    std::string shown;
  } cases[] = {
      {kMainModule, "in module VXK-DEMO at address 1000:"},
      {Module{"SHOWMENU", 0x1A00}, "in module SHOWMENU at address 1A00:"},
      {kVxWind, "in module VXWIND   at address 1C00:"},
      {kVexkit, "in module VEXKIT   at address 1D00:"},
      {kVxMouse, "in module VXMOUSE  at address 1E00:"},
      {Module{"PICKER", 0x2000}, "in module PICKER   at address 2000:"},
      {Module{"LONGNAME9", 0x2100}, "in module LONGNAME at address 2100:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    HeadlessPc pc;
    const auto outcome = RunExpectingStop(
        pc,
        [&] {
          ModuleScope outer(kVexkit);
          ModuleScope inner(c.module);
          RepeatChar(-1, 65);
        },
        "Illegal function call");
    EXPECT_NE(outcome.reportLine.find(c.shown), std::string::npos) << outcome.reportLine;
    EXPECT_EQ(CurrentModule(), kMainModule) << "the scopes were not left on the way out";
  }
}

TEST(FatalErrorReport, IgnoresKeysTypedBeforeAndDuringItsPause) {
  HeadlessPc pc;
  pc.machine.keyboard().push({'q', 0x10});
  pc.script().character(0.1, 'w');  // arrives during the pause
  const auto outcome = RunExpectingStop(
      pc, [] { Tail("abc", 0); }, "Illegal function call");
  EXPECT_EQ(outcome.reportRow, 2);
  EXPECT_TRUE(pc.host.scriptDone()) << "the report ended before the key typed after its pause";
  EXPECT_TRUE(pc.machine.keyboard().empty());
}

TEST(FatalErrorReport, PauseEndsAcrossMidnight) {
  HeadlessPc pc;
  pc.host.setClock(platform::HeadlessHost::kDay - 10);
  const auto outcome = RunExpectingStop(
      pc, [] { Chr(-1); }, "Illegal function call");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.reportRow, 0);
}

TEST(FatalErrorReport, MemoryRunningOutIsReportedByKind) {
  const struct {
    const char* message;
    std::function<void()> failing;
  } cases[] = {
      {"Out of string space",
       [] { WithStringSpace([]() -> std::string { throw std::bad_alloc(); }); }},
      {"Out of memory",
       [] { WithArrayMemory([]() -> std::vector<int> { throw std::bad_alloc(); }); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    HeadlessPc pc;
    const auto outcome = RunExpectingStop(pc, c.failing, c.message);
    EXPECT_FALSE(outcome.finished);
    EXPECT_NE(outcome.reportRow, 0);
  }
}

TEST(FatalErrorReport, MemoryHelpersPassResultsThroughWhenMemorySuffices) {
  HeadlessPc pc;
  EXPECT_EQ(WithStringSpace([] { return std::string("text"); }), "text");
  EXPECT_EQ(WithArrayMemory([] { return std::vector<int>(3, 7); }), std::vector<int>(3, 7));
}

TEST(ProgramEnd, EndProgramStopsTheCodeLeavesTheScreenAndGivesStatusZero) {
  HeadlessPc pc;
  pc.fill('x', 0x1F);
  bool ranOn = false;
  const int status = RunProgram([&] {
    EndProgram();
    ranOn = true;
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(ranOn);
  EXPECT_EQ(pc.row(1), std::string(80, 'x'));
  EXPECT_EQ(pc.attrAt(25, 80), 0x1F);
  EXPECT_EQ(pc.host.polls(), 0u) << "a normal end waits for nothing";
}

TEST(ProgramEnd, RunProgramGivesTheStatusTheProgramEndedWith) {
  HeadlessPc pc;
  EXPECT_EQ(RunProgram([] {}), 0);
  EXPECT_EQ(RunProgram([] { throw ProgramExit{3}; }), 3);
}

}  // namespace
}  // namespace vxk::screen
