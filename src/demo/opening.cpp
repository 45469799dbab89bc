// The title and welcome screens and the mouse question.

#include "demo/demo_state.h"
#include "demo/demo_texts.h"
#include "demo/scenes.h"
#include "demo/window_box.h"
#include "vxk/colors.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/mouse.h"
#include "vxk/text.h"
#include "vxk/tools.h"
#include "vxk/window.h"

namespace vxk::demo {

namespace {

constexpr WindowBox kTitleWindow{2, 6, 23, 69};
constexpr WindowBox kWelcomeWindow{5, 13, 16, 55};
// The bottom edge of a frame-style-5 window, and the blank on each side of
// a title set between the brackets of that style.
constexpr int kLowerHalfBlock = 220;
constexpr int kTitleMargin = 2;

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

// While the question is asked, a plain edge stands where the welcome
// window's title (the key prompt between its brackets) was.
void HideWelcomeTitle() {
  const int titleLength = static_cast<int>(kKeyPrompt.size()) + 2 * kTitleMargin;
  const std::string edge = screen::RepeatChar(titleLength, kLowerHalfBlock);
  screen::PrtScrn(edge, kWelcomeWindow.bottom(), kWelcomeWindow.centredColumn(edge),
                  Attribute(kWhite, kBlack));
}

void MouseQuestion() {
  DemoState& s = State();
  window::DoWindow(7, 16, 12, 49, kLightRed, kBlack, 1, 0, "", 0);
  HideWelcomeTitle();
  mouse::MouseVersion(s.driverVersion);
  for (std::int16_t row = 9; row <= 14; ++row) {
    const std::string item = ReadText();
    const std::int16_t column = CentreColumn(item);
    screen::PrtScrn(item, row, column, Attribute(kYellow, kBlack));
    // Into the run of blanks after "version no.".
    if (row == 10) {
      screen::PrtScrn(s.driverVersion, 10, column + 26, Attribute(kLightGreen, kBlack));
    }
  }

  if (AwaitAnswer() == "Y") {
    ChoosePrompt(kMousePrompt);
    mouse::MouseReset(s.buttonCount);  // 0 here: a reset, giving the button count
    s.useMouse = kTrue;
  } else {
    ChoosePrompt(kKeyPrompt);
    s.useMouse = kFalse;
  }
  screen::PrtScrn(s.continuePrompt, 16, s.promptColumn, Attribute(kLightGreen, kBlack));
  tools::Delay(30, 0);
}

}  // namespace

void OpeningScene() {
  DemoState& s = State();
  DrawWindow(kTitleWindow, kYellow, kBrown, 5, 0, "Vexkit Demo", 2);
  screen::PrtScrn(s.noticeLine, kTitleWindow.bottom(), kTitleWindow.centredColumn(s.noticeLine),
                  Attribute(kYellow, kBrown));
  DrawWindow(kWelcomeWindow, kWhite, kBlack, 5, 3, kKeyPrompt, 3);

  std::int16_t column = 0;
  for (std::int16_t row = 7; row <= 16; ++row) {
    const std::string item = ReadText();
    column = CentreColumn(item);
    screen::PrtScrn(item, row, column, Attribute(row <= 9 ? kLightRed : kYellow, kBlack));
  }
  // "Shall we begin?" has the length of the line above it: same column.
  screen::PrtScrn(ReadText(), 18, column, Attribute(kLightGreen, kBlack));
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
  if (s.useMouse == kTrue) {
    // The mouse prompt in the brackets, where the window's title stood.
    screen::PrtScrn(screen::Join({s.leftBar, s.continuePrompt, s.rightBar}),
                    kWelcomeWindow.bottom(), s.promptColumn - kTitleMargin,
                    Attribute(kWhite, kBlack));
  }
  tools::Delay(60, 0);
}

}  // namespace vxk::demo
