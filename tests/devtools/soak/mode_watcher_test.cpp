// The watch over the program's output: the modes it turns on and off and
// whether it holds the terminal, with the sequences fed whole, split at
// every position and byte by byte, as reads may cut them.

#include "soak/mode_watcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vxk::soak {
namespace {

// What the terminal host writes on taking the terminal, with mouse
// reporting, and on giving it back.
const std::string kEnter =
    "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[0m\x1b[2J\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
const std::string kFrame = "\x1b[?2026h\x1b[1;1HHello\x1b[?2026l";
const std::string kLeave =
    "\x1b[?2026l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

struct Case {
  const char* name;
  std::string output;
  TerminalModes modes;
  int entries;
};

std::vector<ModeWatcher> FedEveryWay(const std::string& output) {
  std::vector<ModeWatcher> watchers(1);
  watchers[0].feed(output);
  for (std::size_t cut = 0; cut <= output.size(); ++cut) {
    ModeWatcher& split = watchers.emplace_back();
    split.feed(output.substr(0, cut));
    split.feed(output.substr(cut));
  }
  ModeWatcher& bytes = watchers.emplace_back();
  for (char c : output) bytes.feed(std::string(1, c));
  return watchers;
}

TEST(ModeWatcher, FollowsTheModesHoweverTheOutputIsCut) {
  const Case cases[] = {
      {"nothing yet", "", {}, 0},
      {"taken", kEnter, {true, true, true, false}, 1},
      {"in a frame", kEnter + "\x1b[?2026h\x1b[1;1Hx", {true, true, true, true}, 1},
      {"between frames", kEnter + kFrame, {true, true, true, false}, 1},
      {"given back", kEnter + kFrame + kLeave, {}, 1},
      {"stopped and continued", kEnter + kLeave + kEnter + kFrame, {true, true, true, false}, 2},
      {"a program that forgets", kEnter + "\x1b[?1049l", {false, true, true, false}, 1},
      {"several modes at once", "\x1b[?1049;25;1000h", {true, false, true, false}, 1},
      {"one mouse mode left on",
       "\x1b[?1000h\x1b[?1006h\x1b[?1000l",
       {false, false, true, false},
       0},
      {"not private modes", "\x1b[1049h\x1b[25l\x1b[4h", {}, 0},
      {"text that looks like them", "?1049h [?25l", {}, 0},
      {"a cut sequence, then a real one", "\x1b[?10\x1b[?1049h", {true, false, false, false}, 1},
  };
  for (const Case& c : cases) {
    for (const ModeWatcher& watcher : FedEveryWay(c.output)) {
      EXPECT_EQ(watcher.modes(), c.modes) << c.name;
      EXPECT_EQ(watcher.holdsTerminal(), c.modes.alternateScreen) << c.name;
      EXPECT_EQ(watcher.entries(), c.entries) << c.name;
    }
  }
}

TEST(ModeWatcher, NoticesASanitizerReportSplitAcrossReads) {
  const std::string reports[] = {
      "==123==ERROR: AddressSanitizer: heap-buffer-overflow on address",
      "src/x.cpp:12:5: runtime error: signed integer overflow",
      "==9==ERROR: LeakSanitizer: detected memory leaks",
  };
  for (const std::string& report : reports) {
    for (const ModeWatcher& watcher : FedEveryWay(kEnter + kFrame + report)) {
      EXPECT_TRUE(watcher.sawSanitizerReport()) << report;
    }
  }
  for (const ModeWatcher& watcher : FedEveryWay(kEnter + kFrame + "Sanitizer runtime" + kLeave)) {
    EXPECT_FALSE(watcher.sawSanitizerReport());
  }
}

}  // namespace
}  // namespace vxk::soak
