// The title and welcome screens and the mouse question.

#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scenes.h"
#include "mouse/mouse.h"
#include "screen/console.h"
#include "screen/direct_video.h"
#include "screen/text.h"
#include "tools/tools.h"
#include "window/window.h"

namespace vxk::demo {

namespace {

void ChoosePrompt(std::string_view prompt) {
  DemoState& s = State();
  s.continuePrompt = std::string(prompt);
  s.promptColumn = CentreColumn(s.continuePrompt);
}

// Waits up to 30 seconds for Y or N in either case; any other key is taken
// and ignored. Gives "" when the time ran out.
std::string AwaitAnswer() {
  const float start = screen::TimeOfDay();
  const float limit = start + 30.0f;
  // Counted on past midnight: the time of day starts again at 0 there, and
  // an unanswered question must not wait forever.
  screen::RunningClock clock(start);
  for (;;) {
    const std::string answer = screen::UpperCase(screen::ReadKey());
    const double now = clock.read();
    if (answer == "Y" || answer == "N") return answer;
    if (now > limit) return {};
  }
}

void MouseQuestion() {
  DemoState& s = State();
  window::DoWindow(7, 16, 12, 49, 12, 0, 1, 0, "", 0);
  // Plain edge in place of the welcome window's title while the question is asked.
  screen::PrtScrn(screen::RepeatChar(29, 220), 20, 26, 15);
  mouse::MouseVersion(s.driverVersion);
  for (std::int16_t row = 9; row <= 14; ++row) {
    const std::string item = ReadText();
    const std::int16_t column = CentreColumn(item);
    screen::PrtScrn(item, row, column, 14);
    // Into the run of blanks after "version no.".
    if (row == 10) screen::PrtScrn(s.driverVersion, 10, column + 26, 10);
  }

  if (AwaitAnswer() == "Y") {
    ChoosePrompt(kMousePrompt);
    mouse::MouseReset(s.buttonCount);  // 0 here: a reset, giving the button count
    s.useMouse = s.trueValue;
  } else {
    ChoosePrompt(kKeyPrompt);
    s.useMouse = s.falseValue;
  }
  screen::PrtScrn(s.continuePrompt, 16, s.promptColumn, 10);
  tools::Delay(30, 0);
}

}  // namespace

void OpeningScene() {
  DemoState& s = State();
  window::DoWindow(2, 6, 23, 69, 14, 6, 5, 0, "Vexkit Demo", 2);
  screen::PrtScrn(s.noticeLine, 24, 25, 110);
  window::DoWindow(5, 13, 16, 55, 15, 0, 5, 3, kKeyPrompt, 3);

  std::int16_t column = 0;
  for (std::int16_t row = 7; row <= 16; ++row) {
    const std::string item = ReadText();
    column = CentreColumn(item);
    screen::PrtScrn(item, row, column, row <= 9 ? 12 : 14);
  }
  // "Shall we begin?" has the length of the line above it: same column.
  screen::PrtScrn(ReadText(), 18, column, 10);
  screen::PutScrn(s.screenSlots[0]);
  tools::Delay(0, 0);

  std::int16_t present = 0;
  mouse::MouseStatus(present);
  if (present != 0) {
    MouseQuestion();
  } else {
    for (int i = 0; i < 6; ++i) ReadText();  // the question's texts, not shown
    ChoosePrompt(kKeyPrompt);
  }

  screen::GetScrn(s.screenSlots[0]);
  if (s.useMouse == s.trueValue) {
    // The mouse prompt in the brackets, where the window's title stood.
    screen::PrtScrn(screen::Join({s.leftBar, s.continuePrompt, s.rightBar}), 20, s.promptColumn - 2,
                    15);
  }
  tools::Delay(60, 0);
}

}  // namespace vxk::demo
