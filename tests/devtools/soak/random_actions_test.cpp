// The soak's random actions: a seed replays the same run, every kind of
// abuse turns up, and none of them is one the soak could not account for
// (a stop typed outside a stop, a mouse report off the terminal, a small
// terminal never given its size back).

#include "soak/random_actions.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vxk::soak {
namespace {

std::vector<Action> Draw(std::uint64_t seed, int count, TerminalSize size = {}) {
  ActionGenerator generator(seed);
  std::vector<Action> actions;
  for (int i = 0; i < count; ++i) {
    actions.push_back(generator.next(size));
    if (actions.back().kind == ActionKind::Resize) size = actions.back().size;
  }
  return actions;
}

bool Same(const std::vector<Action>& a, const std::vector<Action>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].kind != b[i].kind || a[i].bytes != b[i].bytes || a[i].size != b[i].size ||
        a[i].signal != b[i].signal || a[i].pauseMs != b[i].pauseMs) {
      return false;
    }
  }
  return true;
}

TEST(RandomActions, ASeedReplaysTheSameActionsAndAnotherSeedOthers) {
  EXPECT_TRUE(Same(Draw(42, 2000), Draw(42, 2000)));
  EXPECT_FALSE(Same(Draw(42, 2000), Draw(43, 2000)));
}

TEST(RandomActions, EveryKindOfAbuseTurnsUpIncludingPastesOfThousands) {
  std::map<ActionKind, int> seen;
  int bigPastes = 0;
  for (const Action& action : Draw(7, 20000)) {
    ++seen[action.kind];
    if (action.kind == ActionKind::Paste && action.count >= 1000) ++bigPastes;
  }
  for (ActionKind kind :
       {ActionKind::Keys, ActionKind::Paste, ActionKind::Mouse, ActionKind::BadMouse,
        ActionKind::StrayEscape, ActionKind::Resize, ActionKind::Stop, ActionKind::Signal}) {
    EXPECT_GT(seen[kind], 0) << "kind " << static_cast<int>(kind);
  }
  EXPECT_GT(bigPastes, 0);
}

// Ctrl-Z stops the program: typed anywhere but in a stop, the soak would
// go on typing into a terminal the program has given back.
TEST(RandomActions, OnlyAStopTypesTheSuspendKey) {
  for (const Action& action : Draw(11, 20000)) {
    EXPECT_EQ(action.bytes.find('\x1a'), std::string::npos) << static_cast<int>(action.kind);
  }
}

TEST(RandomActions, WellFormedMouseReportsFallInsideTheTerminal) {
  const std::regex report("\x1b\\[<(\\d+);(\\d+);(\\d+)[Mm]");
  for (const TerminalSize size : {TerminalSize{}, TerminalSize{5, 12}, TerminalSize{60, 200}}) {
    ActionGenerator generator(3);
    int reports = 0;
    for (int i = 0; i < 5000; ++i) {
      const Action action = generator.next(size);
      if (action.kind != ActionKind::Mouse) continue;
      for (std::sregex_iterator it(action.bytes.begin(), action.bytes.end(), report), end;
           it != end; ++it, ++reports) {
        const int column = std::stoi((*it)[2]), row = std::stoi((*it)[3]);
        EXPECT_GE(column, 1);
        EXPECT_LE(column, size.columns);
        EXPECT_GE(row, 1);
        EXPECT_LE(row, size.rows);
      }
    }
    EXPECT_GT(reports, 0);
  }
}

TEST(RandomActions, ATerminalMadeTooSmallGetsItsSizeBackAtTheNextResize) {
  TerminalSize size;
  int small = 0;
  ActionGenerator generator(5);
  for (int i = 0; i < 20000; ++i) {
    const Action action = generator.next(size);
    if (action.kind != ActionKind::Resize) continue;
    const bool wasSmall = size.rows < 25 || size.columns < 80;
    size = action.size;
    EXPECT_GE(size.rows, 1);
    EXPECT_GE(size.columns, 1);
    if (size.rows < 25 || size.columns < 80) ++small;
    if (wasSmall) {
      EXPECT_TRUE(size.rows >= 25 && size.columns >= 80);
    }
  }
  EXPECT_GT(small, 0);
}

TEST(RandomActions, RunsGetOptionsTheDemoTakes) {
  const std::set<std::string> known = {"--no-mouse",    "--ascii",      "--palette=auto",
                                       "--palette=vga", "--palette=16", "--palette=linux",
                                       "--palette=mono"};
  ActionGenerator generator(9);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    for (const std::string& option : generator.nextRunOptions()) {
      EXPECT_TRUE(known.count(option)) << option;
      seen.insert(option);
    }
  }
  EXPECT_EQ(seen, known);
}

}  // namespace
}  // namespace vxk::soak
