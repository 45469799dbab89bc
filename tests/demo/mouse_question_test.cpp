// The question whether to use the mouse: what answers it, what does not, and
// how long it waits.

#include <gtest/gtest.h>

#include <memory>

#include "demo/demo_state.h"
#include "demo/scene_looks.h"
#include "demo/scenes.h"
#include "demo/watch.h"

namespace vxk::testing {
namespace {

// A day is 24 * 3600 * 100 = 8,640,000 hundredths, so this is 8,639,000: the 30-second timeout
// starting here crosses the clock's wrap to zero.
constexpr std::uint32_t kTenSecondsToMidnight = 24u * 3600u * 100u - 1000u;

using walkthrough::Click;
using walkthrough::Press;
using walkthrough::PressExtended;
using walkthrough::Step;

// The viewer's inputs one after another, a moment apart.
std::vector<Step> Sequence(std::initializer_list<std::vector<Step>> acts) {
  std::vector<Step> all;
  // Acts are joined in the given order; an empty list gives no input at all.
  for (const auto& act : acts) all.insert(all.end(), act.begin(), act.end());
  return all;
}

struct QuestionCase {
  const char* name;
  std::vector<Step> input;  // during the question
  bool mouseChosen;
  // Bounds on the Gap from the question to the prompt, in hundredths: a timeout must land between
  // 2990 and 3010, that is 30 s give or take 0.1 s.
  std::uint64_t shortestWait, longestWait;  // hundredths until the prompt shows
  // Nine o'clock, 3,240,000 hundredths, far from midnight.
  std::uint32_t clockAtStart = 9u * 3600u * 100u;
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
  *os << c.name;
}

class MouseQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(MouseQuestion, AnswerFixesThePromptAndTheMouseChoice) {
  const QuestionCase& c = GetParam();
  HeadlessPc pc(true);
  pc.host.setClock(c.clockAtStart);
  Viewer viewer(pc.host);
  auto shown = std::make_shared<std::string>();
  Point question = PointOf(walkthrough::Path::AnswerNo, "question");
  // The case's input replaces the act recorded for the question point.
  question.act = c.input;

  viewer.at(PointOf(walkthrough::Path::AnswerNo, "welcome"));
  viewer.at(question);
  // The prompt either answer brings under the question.
  viewer.at(
      {"answered", walkthrough::AnyScreen(), Press(' ')},
      [shown](platform::Machine& m) { *shown = Page(m.page()).textAt(16, 26, 29); },
      [](const platform::Machine& m) {
        const Page p(m.page());
        // Either prompt counts as the answer: "Left" starting at column 26 or "Press" at column
        // 28, on row 16; the capture takes 29 cells from column 26.
        return p.textAt(16, 26, 4) == "Left" || p.textAt(16, 28, 5) == "Press";
      });
  viewer.then(0.5, [](platform::Machine& m) { walkthrough::Apply(Press(' ').front(), m); });

  EXPECT_EQ(RunWatched(viewer,
                       [] {
                         demo::StartUp();
                         demo::OpeningScene();
                       }),
            0);

  const demo::DemoState& s = demo::State();
  const PathChoice path = c.mouseChosen ? MousePath() : KeyPath();
  // A chosen mouse is stored as -1, not 1.
  EXPECT_EQ(s.useMouse, c.mouseChosen ? -1 : 0);
  // Three buttons come from the headless machine's driver only when the mouse was chosen and
  // reset.
  EXPECT_EQ(s.buttonCount, c.mouseChosen ? 3 : 0);
  EXPECT_EQ(s.continuePrompt, path.prompt);
  EXPECT_EQ(s.promptColumn, path.promptColumn);
  // The capture starts at column 26, so the prompt sits at offset promptColumn - 26; on the mouse
  // path, with column 26, that offset is 0.
  EXPECT_EQ(shown->substr(static_cast<std::size_t>(path.promptColumn - 26), path.prompt.size()),
            path.prompt);
  const std::uint64_t wait = Gap(viewer, "question", "answered");
  EXPECT_GE(wait, c.shortestWait);
  EXPECT_LE(wait, c.longestWait);
}

// An extended key, which the question must take and drop without answering.
const std::vector<Step> kUpArrow = PressExtended(72);

// Y or N in either case answers at once; stray keys before a y are read and ignored, so the answer
// comes later; a lone stray key, a click or no input waits out the 30 s and leaves the mouse
// unused, even across midnight.
INSTANTIATE_TEST_SUITE_P(
    Answers, MouseQuestion,
    ::testing::Values(
        QuestionCase{"UpperY", Press('Y'), true, 15, 40},
        QuestionCase{"LowerY", Press('y'), true, 15, 40},
        QuestionCase{"UpperN", Press('N'), false, 15, 40},
        QuestionCase{"LowerN", Press('n'), false, 15, 40},
        QuestionCase{"OtherKeysAreTakenAndIgnored",
                     Sequence({Press('x'), kUpArrow, Press('\r'), Press('y')}), true, 40, 70},
        QuestionCase{"OtherKeyAloneTimesOut", Press('x'), false, 2990, 3010},
        QuestionCase{"ClickDoesNotAnswer", Click(walkthrough::kLeftButton), false, 2990, 3010},
        QuestionCase{"NoAnswerTimesOut", {}, false, 2990, 3010},
        QuestionCase{"NoAnswerAcrossMidnight", {}, false, 2990, 3010, kTenSecondsToMidnight}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vxk::testing
