// Clicks and pointer moves to the first byte of the screen's answer, where
// the demonstration takes the mouse: its "continue" screens (and the menu's
// item screens, which wait the same way), the menu, and the mouse
// playground. Each is typed on a quiet screen as a terminal reports it in
// SGR form; a click is its press and release together, as a quick click
// reaches a program.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "measure/demo_on_pty.h"
#include "measure/program_figures.h"

namespace vxk::measure {

namespace {

using namespace std::chrono_literals;

constexpr auto kQuiet = 200ms;

std::string Report(int code, int row, int column, char final) {
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(column) + ";" +
         std::to_string(row) + final;
}
// Buttons as SGR reports number them: 0 left, 2 right; 35 a move with none.
std::string Click(int row, int column, int button = 0) {
  return Report(button, row, column, 'M') + Report(button, row, column, 'm');
}
std::string RightClick(int row, int column) {
  return Click(row, column, 2);
}
std::string Move(int row, int column) {
  return Report(35, row, column, 'M');
}

struct Place {
  const char* name;
  std::vector<double> clicks, moves;
};

class MouseRun {
 public:
  MouseRun(const std::string& demo, Place& continueScreens, Place& menu, Place& playground)
      : demo_({demo}), continue_(continueScreens), menu_(menu), playground_(playground) {}

  int unanswered() const { return unanswered_; }

  // One run of the demonstration: its continue screens up to the menu, the
  // menu until it has `wanted` of each, the playground likewise.
  void go(std::size_t wanted) {
    if (!demo_.settle(300ms, 10s)) return;
    demo_.type(" ");  // the welcome: a key, since the mouse is not taken yet
    if (!demo_.settle(kQuiet, 10s)) return;
    demo_.type("y");
    bool inMenu = false;
    for (int i = 0; i < 40 && !inMenu && demo_.running(); ++i) {
      inMenu = answer(Click(20, 40), continue_.clicks).find(" Ombrasys ") != std::string::npos;
    }
    if (!inMenu) return;
    menu(wanted);
    playground(wanted);
  }

 private:
  // Sends `bytes` on a quiet screen; the time to the first byte back goes
  // into `samples`. Gives what the screen answered.
  std::string answer(const std::string& bytes, std::vector<double>& samples) {
    if (!demo_.settle(kQuiet, 10s)) return {};
    demo_.takeRecent();
    const auto sent = Clock::now();
    demo_.type(bytes);
    Clock::time_point answered;
    if (!demo_.firstByte(2s, answered)) {
      ++unanswered_;
      return {};
    }
    samples.push_back(std::chrono::duration<double, std::milli>(answered - sent).count());
    demo_.settle(kQuiet, 10s);
    return demo_.takeRecent();
  }

  // The pointer starts on the first item (row 10); moving between the
  // second and third items moves the highlight; a click shows that item's
  // screen, and a click there comes back. Then down to Exit Program.
  void menu(std::size_t wanted) {
    int row = 10;
    for (int i = 0; i < 60 && demo_.running(); ++i) {
      const bool moves = menu_.moves.size() < wanted, clicks = menu_.clicks.size() < wanted;
      if (!moves && !clicks) break;
      row = row == 11 ? 12 : 11;
      answer(Move(row, 31), menu_.moves);
      if (clicks) {
        answer(Click(row, 31), menu_.clicks);
        answer(Click(row, 31), continue_.clicks);
      }
    }
    if (row < 12) answer(Move(12, 31), menu_.moves);
    answer(Move(13, 31), menu_.moves);
    answer(Click(13, 31), menu_.clicks);
    answer(Click(20, 40), continue_.clicks);  // the mouse services announced
  }

  // State 1 (the left window) and state 2 (the right one, with the
  // pointer's place shown): moves in each, the right button between them,
  // the left one switching state 2's read-out.
  void playground(std::size_t wanted) {
    for (int i = 0; i < 40 && demo_.running(); ++i) {
      if (playground_.moves.size() >= wanted && playground_.clicks.size() >= wanted) break;
      answer(Move(11, 10), playground_.moves);
      answer(Move(12, 10), playground_.moves);
      answer(RightClick(12, 10), playground_.clicks);
      answer(Move(8, 45), playground_.moves);
      answer(Move(9, 45), playground_.moves);
      answer(Click(9, 45), playground_.clicks);
      answer(RightClick(9, 45), playground_.clicks);
    }
  }

  DemoOnPty demo_;
  Place &continue_, &menu_, &playground_;
  int unanswered_ = 0;
};

void PrintSamples(const char* what, const std::vector<double>& samples) {
  if (samples.empty()) return;
  std::printf("    %-6s %4zu: median %6.3f ms, p90 %6.3f ms, worst %7.3f ms\n", what,
              samples.size(), Quantile(samples, 0.5), Quantile(samples, 0.9),
              *std::max_element(samples.begin(), samples.end()));
}

}  // namespace

void MeasureMouse(const Settings& s) {
  Place continueScreens{"continue screens", {}, {}}, menu{"the menu", {}, {}},
      playground{"the playground", {}, {}};
  const auto enough = [&] {
    return continueScreens.clicks.size() >= s.pointer && menu.clicks.size() >= s.pointer &&
           menu.moves.size() >= s.pointer && playground.clicks.size() >= s.pointer &&
           playground.moves.size() >= s.pointer;
  };
  int runs = 0, unanswered = 0;
  while (!enough() && runs < 40) {
    MouseRun run(s.demo, continueScreens, menu, playground);
    run.go(s.pointer);
    unanswered += run.unanswered();
    ++runs;
  }
  std::printf(
      "Mouse to the first byte of the screen's answer, a click being its press and release "
      "together (%d runs, %d unanswered):\n",
      runs, unanswered);
  Place all{"all", {}, {}};
  for (const Place* place : {&continueScreens, &menu, &playground}) {
    std::printf("  %s\n", place->name);
    PrintSamples("clicks", place->clicks);
    PrintSamples("moves", place->moves);
    all.clicks.insert(all.clicks.end(), place->clicks.begin(), place->clicks.end());
    all.moves.insert(all.moves.end(), place->moves.begin(), place->moves.end());
  }
  std::printf("  all of them\n");
  PrintSamples("clicks", all.clicks);
  PrintSamples("moves", all.moves);
}

}  // namespace vxk::measure
