// The real vxk-demo in a real terminal (a tmux pane of 80 x 25), driven by
// keys from its first screen to its end: it must end with status 0 and leave
// the terminal as it found it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tmux_pane.h"

namespace vxk::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kStepTimeout = std::chrono::seconds(15);
constexpr auto kLookAgain = std::chrono::milliseconds(20);
constexpr auto kKeysTaken = std::chrono::milliseconds(200);

using ScreenTest = std::function<bool(const std::string&)>;

ScreenTest Showing(std::string text) {
  return [text](const std::string& screen) { return screen.find(text) != std::string::npos; };
}

std::string Row(const std::string& screen, int row) {
  std::istringstream lines(screen);
  std::string line;
  for (int i = 1; i <= row && std::getline(lines, line); ++i) {
  }
  return line;
}

// One point of the script: the screen to wait for, then the keys to send.
// A hurried point keeps pressing Space while it waits, which ends each
// timed wait of the screen recall at once.
struct ScriptPoint {
  std::string name;
  ScreenTest ready;
  std::string keys;
  bool hurry = false;
};

bool WaitFor(TmuxPane& pane, const ScriptPoint& point) {
  const auto deadline = Clock::now() + kStepTimeout;
  while (Clock::now() < deadline) {
    if (point.ready(pane.screen())) return true;
    if (point.hurry) pane.send("Space");
    std::this_thread::sleep_for(kLookAgain);
  }
  return false;
}

// Sends the keys and waits for the screen to change. A wait discards the keys
// typed before it began, and one that has just drawn its screen may still be
// discarding: keys that came too early are sent again.
bool Answer(TmuxPane& pane, const std::string& keys) {
  const std::string before = pane.screen();
  for (int attempt = 0; attempt < 5; ++attempt) {
    pane.send(keys);
    const auto deadline = Clock::now() + kKeysTaken;
    while (Clock::now() < deadline) {
      if (pane.screen() != before) return true;
      std::this_thread::sleep_for(kLookAgain);
    }
  }
  return false;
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

  const std::vector<ScriptPoint> script = {
      {"welcome", Showing("Shall we begin?"), "Space"},
      {"mouse question", Showing("Do  you"), "n"},
      {"answered",
       [](const std::string& s) { return Row(s, 16).find("Press any key") != std::string::npos; },
       "Space"},
      {"welcome again",
       [](const std::string& s) {
         return s.find("Shall we begin?") != std::string::npos &&
                s.find("Do  you") == std::string::npos;
       },
       "Space"},
      {"frame styles", Showing("First you will see the various windowing"), "Space"},
      {"nine windows", Showing("frame styles."), "Space"},
      {"fast recall", Showing("Each window screen was saved with PutScrn()."), "Space"},
      {"recall with pauses", Showing("Now  we will add a .33 second delay  and"), "Space", true},
      {"next: shadow styles", Showing("*  Next  *"), "Space", true},
      {"shadow styles", Showing("**  Window Shadow Styles  **"), "Space"},
      {"summary", Showing("So far this demonstration"), "Space"},
      {"menu announced", Showing("Next  is a demonstration of a mouse and key"), "Space"},
      {"menu", Showing("Vexkit Menu"), "Up Enter"},
      {"mouse services", Showing("Next will be a demonstration of  the  various"), "Space"},
      {"apology", Showing("Sorry, but a mouse driver is not detected"), "Space"},
      {"mouse routines", Showing("The following routines are used in the mouse"), "Space"},
      {"closing", Showing("This concludes the short demonstration"), "Space"},
  };
  bool first = true;
  for (const ScriptPoint& point : script) {
    ASSERT_TRUE(WaitFor(pane, point))
        << "the screen \"" << point.name << "\" never came; the screen:\n"
        << pane.screen();
    if (first) {
      EXPECT_EQ(pane.flag("#{alternate_on}"), "1") << "the demo runs on the alternate screen";
      EXPECT_EQ(pane.flag("#{cursor_flag}"), "0") << "with the terminal's cursor hidden";
      first = false;
    }
    ASSERT_TRUE(Answer(pane, point.keys))
        << "the screen \"" << point.name << "\" stayed after the keys " << point.keys;
  }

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
