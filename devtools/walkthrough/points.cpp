#include "walkthrough/points.h"

#include <array>
#include <string>

namespace vxk::walkthrough {

namespace {

constexpr std::uint8_t kUpArrow = 72;
// How long the demonstration waits for the viewer before it goes on alone.
constexpr double kReadingTime = 60, kAfterTheAnswer = 30, kQuestionTime = 30;
constexpr double kRecallPause = 0.33, kFastRecallPause = 2, kLongRecallPause = 3;
constexpr double kClosingTime = 90;

const std::string kKeyPrompt = "Press any key to continue";

// How the viewer moves the script on: a left click once the mouse is taken,
// otherwise a key.
std::vector<Step> Next(Path path) {
  return path == Path::WithMouse ? Click(kLeftButton) : Press(' ');
}

// The welcome window's bottom edge with the key prompt as its title: gone
// while the question is asked.
Sight WelcomeScreen() {
  return Shows(18, 33, "Shall we begin?") + Shows(20, 26, "\xDD " + kKeyPrompt + " \xDE");
}

void AddOpening(std::vector<Point>& points, Path path) {
  points.push_back({"welcome", WelcomeScreen(), Next(path)});
  switch (path) {
    case Path::WithMouse:
      points.push_back({"question", Shows(10, 46, "10.00"), Press('y'), kQuestionTime});
      points.push_back({"mouse-chosen", Shows(16, 26, "Left mouse button to continue"), Next(path),
                        kAfterTheAnswer});
      points.push_back(
          {"welcome-mouse-prompt", Shows(20, 24, "\xDD Left"), Next(path), kReadingTime});
      break;
    case Path::AnswerNo:
      points.push_back({"question", Shows(10, 46, "10.00"), Press('n'), kQuestionTime});
      points.push_back({"mouse-declined", Shows(16, 28, kKeyPrompt), Next(path), kAfterTheAnswer});
      points.push_back({"welcome-again", WelcomeScreen(), Next(path), kReadingTime});
      break;
    case Path::WithoutMouse:
      // No driver, no question: its texts are read unseen, and the same
      // screen waits again.
      points.push_back({"welcome-again", WelcomeScreen(), Next(path), kReadingTime});
      break;
  }
}

// The frame styles scene's nine windows, 10 rows by 20 columns, each six
// columns right of the one before, in their colours.
struct CascadeWindow {
  int row, column, attribute;
};
constexpr std::array<CascadeWindow, 9> kCascade = {{
    {2, 6, 0x1E},
    {5, 12, 0x2D},
    {8, 18, 0x3C},
    {11, 24, 0x4B},
    {14, 30, 0x5A},
    {11, 36, 0x6E},
    {8, 42, 0x7D},
    {5, 48, 0x0C},
    {2, 54, 0x1B},
}};

void AddFrameStyles(std::vector<Point>& points, Path path) {
  points.push_back({"frame-styles-announced", Shows(13, 20, "screen save and restore routines."),
                    Next(path), kReadingTime});
  points.push_back({"frame-styles", Shows(9, 56, "top or bottom."), Next(path), kReadingTime});
  points.push_back(
      {"fast-recall-announced", Shows(13, 18, "nine screens."), Next(path), kReadingTime});
  // The recalled screens come and go on their own; the viewer only watches.
  points.push_back({"fast-recall", Shows(5, 11, "*  Fast  *"), {}, kFastRecallPause});
  points.push_back({"recall-pauses-announced",
                    Shows(13, 20, "again recycle through the saved screens."), Next(path),
                    kReadingTime});
  for (int k = 1; k <= 8; ++k)
    points.push_back({"slot-" + std::to_string(k), CascadeUpTo(k), {}, kRecallPause});
  points.push_back({"three-second-pause", Shows(7, 58, "second delay"), {}, kLongRecallPause});
  for (int k = 8; k >= 0; --k)
    points.push_back({"back-to-slot-" + std::to_string(k), CascadeUpTo(k), {}, kRecallPause});
  points.push_back(
      {"shadow-styles-announced", Shows(5, 11, "*  Next  *"), Next(path), kReadingTime});
}

void AddShadowStyles(std::vector<Point>& points, Path path) {
  points.push_back(
      {"shadow-styles", Shows(20, 48, "*   tinted  black   *"), Next(path), kReadingTime});
  points.push_back({"summary", Shows(14, 21, "Delay() - PutScrn() - GetScrn() - Ctr()"), Next(path),
                    kReadingTime});
  points.push_back({"menu-announced", Shows(14, 18, "driven menu created with routines from VXK."),
                    Next(path), kReadingTime});
}

const char kMenuTitle[] = "\xDD  Vexkit Menu  \xDE";
constexpr int kHighlight = 107;

void AddKeyMenu(std::vector<Point>& points) {
  // The menu's first pass polls before it highlights the first item; what
  // a viewer sees is the menu with its highlight.
  points.push_back(
      {"menu", Shows(17, 32, kMenuTitle) + Attribute(10, 31, kHighlight), PressExtended(kUpArrow)});
  points.push_back({"menu-last-item", Attribute(13, 31, kHighlight), Press('\r')});
}

void AddMouseMenu(std::vector<Point>& points) {
  // The bar on the item's row, and the menu's own colours around it.
  auto highlighted = [](int row) { return Attribute(row, 31, kHighlight) + Attribute(8, 25, 14); };
  // As with keys, the first item highlighted: the menu as a viewer sees it,
  // hosts showing only whole frames.
  points.push_back({"menu", Shows(17, 32, kMenuTitle) + highlighted(10), MoveTo(12, 31)});
  // A jump of two rows moves the highlight by one item.
  points.push_back({"menu-second-item", highlighted(11), Click(kLeftButton)});
  points.push_back(
      {"menu-item-screen", Shows(19, 31, "\xDD  Menu Item #2  \xDE"), Click(kLeftButton)});
  points.push_back({"menu-back-on-second-item", highlighted(11), MoveTo(12, 31)});
  points.push_back({"menu-third-item", highlighted(12), MoveTo(13, 31)});
  points.push_back({"menu-last-item", highlighted(13), Click(kLeftButton)});
}

void AddMousePlayground(std::vector<Point>& points) {
  const std::string driverLine = "\xDD Mouse Driver ver. 10.00  -  With 3 buttons installed \xDE";
  const auto readOut = [](const char* text) { return Shows(14, 50, text); };
  points.push_back({"mouse-state-1", Shows(25, 12, driverLine), Click(kRightButton)});
  points.push_back({"mouse-state-2", readOut("\xDD Row 11 - Col 59 \xDE"), Click(kLeftButton)});
  points.push_back({"mouse-state-2-pixels", readOut("\xDD Y  80  -  X 464 \xDE"), MoveTo(8, 45)});
  points.push_back(
      {"mouse-state-2-moved", readOut("\xDD Y  56  -  X 352 \xDE"), Click(kLeftButton)});
  points.push_back(
      {"mouse-state-2-rows-columns", readOut("\xDD Row  8 - Col 45 \xDE"), Click(kRightButton)});
  points.push_back({"mouse-state-1-again", Shows(8, 18, "Black Hole"), MoveTo(8, 20)});
  points.push_back({"inside-black-hole", CursorShown(false), MoveTo(10, 25)});
  points.push_back({"out-of-black-hole", CursorShown(true), Click(kRightButton)});
  // State #2's own saved settings come back, the pointer where they left it.
  points.push_back({"mouse-state-2-again", readOut("\xDD Row 11 - Col 59 \xDE"),
                    Click(kLeftButton | kRightButton)});
}

}  // namespace

Sight CascadeUpTo(int k) {
  const CascadeWindow& top = kCascade[static_cast<std::size_t>(k)];
  Sight sight = Attribute(top.row, top.column, top.attribute) +
                Attribute(top.row, top.column + 19, top.attribute) +
                Attribute(top.row + 9, top.column, top.attribute) +
                Attribute(top.row + 9, top.column + 19, top.attribute);
  if (k < 8) {
    // The next window's far corner, which every window drawn after it would cover.
    const CascadeWindow& next = kCascade[static_cast<std::size_t>(k + 1)];
    sight = sight + Attribute(next.row + 9, next.column + 19, 0);
  }
  // The words of the three-second pause are written over the last screen.
  return sight + Lacks(7, 58, "second delay");
}

std::vector<Point> PointsOf(Path path) {
  std::vector<Point> points;
  AddOpening(points, path);
  AddFrameStyles(points, path);
  AddShadowStyles(points, path);
  if (path == Path::WithMouse) {
    AddMouseMenu(points);
  } else {
    AddKeyMenu(points);
  }
  points.push_back({"mouse-services-announced",
                    Shows(12, 18, "mouse services offered in the Vexkit Library."), Next(path),
                    kReadingTime});
  if (path == Path::WithMouse) {
    AddMousePlayground(points);
  } else {
    points.push_back({"mouse-apology",
                      Shows(23, 13, "A demonstration of the mouse services can not be done."),
                      Next(path), kReadingTime});
  }
  points.push_back({"mouse-routines", Shows(16, 16, "MouseClick()"), Next(path), kReadingTime});
  points.push_back(
      {"closing", Shows(19, 13, "Corporation.  Good Luck and Enjoy!"), Next(path), kClosingTime});
  return points;
}

}  // namespace vxk::walkthrough
