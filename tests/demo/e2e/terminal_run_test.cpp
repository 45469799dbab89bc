// The real vxk-demo in a real terminal (a tmux pane of 80 x 25), driven by
// keys from its first screen to its end along the walkthrough's answer-no
// path: it must end with status 0 and leave the terminal as it found it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "tmux_pane.h"
#include "walkthrough/points.h"

namespace vxk::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using walkthrough::Point;
using walkthrough::Step;

constexpr auto kStepTimeout = std::chrono::seconds(15);
constexpr auto kLookAgain = std::chrono::milliseconds(20);
// A wait throws away the keys typed before it began, and one that has just
// drawn its screen may still be throwing them away: a key after which the
// screen stays the same for this long is sent again. A key taken but
// answered later still has its effect; the viewer then finds itself a
// point further on, never lost.
constexpr auto kKeysTaken = std::chrono::seconds(1);

// Each row of the pane as plain text.
std::vector<std::string> Rows(const std::string& coloured) {
  static const std::regex kSgr("\x1b\\[[0-9;]*m");
  std::istringstream lines(std::regex_replace(coloured, kSgr, ""));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  return rows;
}

// What the pane can tell of a point: its texts on their rows. Its colours
// it cannot; a point told by colours alone is any new screen.
bool Shows(const Point& point, const std::vector<std::string>& rows) {
  for (const auto& text : point.sight.shown) {
    const auto row = static_cast<std::size_t>(text.row - 1);
    if (row >= rows.size() || rows[row].find(platform::Cp437ToUtf8(text.text)) == std::string::npos)
      return false;
  }
  return true;
}

// tmux's names of the keys of a step.
std::string TmuxKeys(const std::vector<Step>& steps) {
  std::string keys;
  for (const Step& step : steps) {
    std::string key;
    if (step.key.character == ' ') key = "Space";
    if (step.key.character == '\r') key = "Enter";
    if (step.key.scanCode == 72) key = "Up";
    if (step.key.character >= 'a' && step.key.character <= 'z')
      key = std::string(1, step.key.character);
    EXPECT_FALSE(key.empty()) << "a step the pane's viewer cannot take";
    keys += (keys.empty() ? "" : " ") + key;
  }
  return keys;
}

// The points where the viewer answers: those where the demonstration waits
// on its own go by while it watches.
std::vector<Point> AnsweredPoints() {
  std::vector<Point> points;
  for (Point& point : walkthrough::PointsOf(walkthrough::Path::AnswerNo))
    if (!point.act.empty()) points.push_back(std::move(point));
  return points;
}

// Follows the script in the pane: at the first point from the next one on
// whose texts the pane shows (the next one itself, when it is told by
// colours, on any new screen), types its keys. Gives the names of the
// points answered.
std::vector<std::string> Walk(TmuxPane& pane, const std::vector<Point>& points) {
  std::vector<std::string> answered;
  std::string answeredScreen, lastKeys;
  std::size_t next = 0;
  auto lastSent = Clock::now(), lastChange = Clock::now();
  std::string lastScreen;
  for (;;) {
    const std::string screen = pane.screenInColour();
    // The last key taken too: the program has left its screen.
    if (next == points.size() && screen != answeredScreen) break;
    if (screen != lastScreen) lastChange = Clock::now();
    lastScreen = screen;
    if (Clock::now() - lastChange > kStepTimeout) {
      ADD_FAILURE() << "waiting for \"" << (next < points.size() ? points[next].name : "the end")
                    << "\"; the screen:\n"
                    << pane.screen();
      break;
    }
    if (screen != answeredScreen && next < points.size()) {
      const std::vector<std::string> rows = Rows(screen);
      std::size_t at = next;
      for (; at < points.size(); ++at) {
        const bool byColours = points[at].sight.shown.empty();
        if (byColours ? at == next : Shows(points[at], rows)) break;
      }
      if (at < points.size()) {
        if (answered.empty()) {
          EXPECT_EQ(pane.flag("#{alternate_on}"), "1") << "the demo runs on the alternate screen";
          EXPECT_EQ(pane.flag("#{cursor_flag}"), "0") << "with the terminal's cursor hidden";
        }
        lastKeys = TmuxKeys(points[at].act);
        pane.send(lastKeys);
        lastSent = Clock::now();
        answeredScreen = screen;
        answered.push_back(points[at].name);
        next = at + 1;
        continue;
      }
    } else if (!lastKeys.empty() && Clock::now() - lastSent > kKeysTaken) {
      pane.send(lastKeys);
      lastSent = Clock::now();
    }
    std::this_thread::sleep_for(kLookAgain);
  }
  return answered;
}

TEST(DemoInTerminal, KeysTakeItFromStartToEndAndTheTerminalIsRestored) {
  if (!TmuxInstalled()) {
    GTEST_SKIP() << "tmux is not installed: the real terminal run needs it";
  }
  const char* binary = std::getenv("VXK_DEMO_BINARY");
  ASSERT_NE(binary, nullptr) << "VXK_DEMO_BINARY must name the built vxk-demo";

  TmuxPane pane;
  ASSERT_FALSE(pane.dir().empty());
  const std::string dir = ShellQuote(pane.dir().string());
  // The pane keeps the terminal's settings before and after the run, and
  // stays open afterwards so that its state can be inspected.
  const std::string command = "stty -g > " + dir + "/before; " + ShellQuote(binary) +
                              "; echo $? > " + dir + "/status; stty -g > " + dir +
                              "/after; exec cat";
  ASSERT_TRUE(pane.start(command));

  const std::vector<Point> points = AnsweredPoints();
  const std::vector<std::string> answered = Walk(pane, points);
  ASSERT_FALSE(answered.empty());
  EXPECT_EQ(answered.back(), "closing");

  const fs::path status = pane.dir() / "status";
  const auto deadline = Clock::now() + kStepTimeout;
  while (!fs::exists(status) && Clock::now() < deadline) std::this_thread::sleep_for(kLookAgain);
  ASSERT_TRUE(fs::exists(status)) << "the demo did not end; the screen:\n" << pane.screen();
  const auto afterWritten = Clock::now() + kStepTimeout;
  while (ReadFile(pane.dir() / "after").empty() && Clock::now() < afterWritten) {
    std::this_thread::sleep_for(kLookAgain);
  }

  EXPECT_EQ(ReadFile(status), "0\n");
  EXPECT_FALSE(ReadFile(pane.dir() / "before").empty());
  EXPECT_EQ(ReadFile(pane.dir() / "after"), ReadFile(pane.dir() / "before"))
      << "the terminal's settings are back as they were";
  EXPECT_EQ(pane.flag("#{alternate_on}"), "0") << "the alternate screen is left";
  EXPECT_EQ(pane.flag("#{cursor_flag}"), "1") << "the cursor is shown again";
  EXPECT_EQ(pane.flag("#{mouse_any_flag}"), "0") << "mouse reporting is off";
}

}  // namespace
}  // namespace vxk::testing
