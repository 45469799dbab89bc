#include "walkthrough/points.h"

#include <string>

namespace vxk::walkthrough {

namespace {

constexpr std::uint16_t kLeft = 1, kRight = 2;
constexpr std::uint8_t kUpArrow = 72;

// How the viewer moves the script on: a left click once the mouse is taken,
// otherwise a key.
std::vector<Step> Next(Path path) {
  return path == Path::WithMouse ? Click(kLeft) : Press(' ');
}

void AddOpening(std::vector<Point>& points, Path path) {
  points.push_back({"welcome", 11, AnyScreen(), Next(path)});
  switch (path) {
    case Path::WithMouse:
      points.push_back({"question", 17, Shows(10, 46, "10.00"), Press('y')});
      points.push_back(
          {"mouse-chosen", 17, Shows(16, 26, "Left mouse button to continue"), Next(path)});
      points.push_back({"welcome-mouse-prompt", 17, Shows(20, 24, "\xDD Left"), Next(path)});
      break;
    case Path::AnswerNo:
      points.push_back({"question", 17, Shows(10, 46, "10.00"), Press('n')});
      points.push_back(
          {"mouse-declined", 17, Shows(16, 28, "Press any key to continue"), Next(path)});
      points.push_back({"welcome-again", 17, ShowsSlot(0), Next(path)});
      break;
    case Path::WithoutMouse:
      // No driver, no question: its texts are read unseen.
      points.push_back({"welcome-again", 17, AnyScreen(), Next(path)});
      break;
  }
}

void AddFrameStyles(std::vector<Point>& points, Path path) {
  points.push_back({"frame-styles-announced", 20, AnyScreen(), Next(path)});
  points.push_back({"frame-styles", 27, AnyScreen(), Next(path)});
  points.push_back({"fast-recall-announced", 30, AnyScreen(), Next(path)});
  // The recalled screens come and go on their own; the viewer only watches.
  points.push_back({"fast-recall", 30, Shows(5, 11, "*  Fast  *"), {}});
  points.push_back({"recall-pauses-announced", 32, AnyScreen(), Next(path)});
  for (int k = 1; k <= 8; ++k)
    points.push_back({"slot-" + std::to_string(k), 32, ShowsSlot(k), {}});
  points.push_back({"three-second-pause", 32, Shows(5, 58, "Now a three"), {}});
  for (int k = 8; k >= 0; --k)
    points.push_back({"back-to-slot-" + std::to_string(k), 32, ShowsSlot(k), {}});
  points.push_back({"shadow-styles-announced", 32, Shows(5, 11, "*  Next  *"), Next(path)});
}

void AddShadowStyles(std::vector<Point>& points, Path path) {
  points.push_back({"shadow-styles", 45, AnyScreen(), Next(path)});
  points.push_back({"summary", 50, AnyScreen(), Next(path)});
  points.push_back({"menu-announced", 52, AnyScreen(), Next(path)});
}

const char kMenuTitle[] = "\xDD  Vexkit Menu  \xDE";

void AddKeyMenu(std::vector<Point>& points) {
  // The menu's first pass polls before it highlights the first item; what
  // a viewer sees is the menu with its highlight.
  points.push_back({"menu", 52, Both(Shows(17, 32, kMenuTitle), Attribute(10, 31, 107)),
                    PressExtended(kUpArrow)});
  points.push_back({"menu-last-item", 52, Attribute(13, 31, 107), Press('\r')});
}

void AddMouseMenu(std::vector<Point>& points) {
  auto highlighted = [](int row) { return Both(Attribute(row, 31, 107), Attribute(8, 25, 14)); };
  // As with keys, the first item highlighted: the menu as a viewer sees it,
  // hosts showing only whole frames.
  points.push_back({"menu", 52, Both(Shows(17, 32, kMenuTitle), highlighted(10)), MoveTo(12, 31)});
  // A jump of two rows moves the highlight by one item.
  points.push_back({"menu-second-item", 52, highlighted(11), Click(kLeft)});
  points.push_back(
      {"menu-item-screen", 52, Shows(19, 31, "\xDD  Menu Item #2  \xDE"), Click(kLeft)});
  points.push_back({"menu-back-on-second-item", 52, highlighted(11), MoveTo(12, 31)});
  points.push_back({"menu-third-item", 52, highlighted(12), MoveTo(13, 31)});
  points.push_back({"menu-last-item", 52, highlighted(13), Click(kLeft)});
}

void AddMousePlayground(std::vector<Point>& points) {
  const std::string driverLine = "\xDD Mouse Driver ver. 10.00  -  With 3 buttons installed \xDE";
  const auto readOut = [](const char* text) { return Shows(14, 50, text); };
  points.push_back({"mouse-state-1", 58, Shows(25, 12, driverLine), Click(kRight)});
  points.push_back({"mouse-state-2", 58, readOut("\xDD Row 11 - Col 59 \xDE"), Click(kLeft)});
  points.push_back(
      {"mouse-state-2-pixels", 58, readOut("\xDD Y  80  -  X 464 \xDE"), MoveTo(8, 45)});
  points.push_back({"mouse-state-2-moved", 58, readOut("\xDD Y  56  -  X 352 \xDE"), Click(kLeft)});
  points.push_back(
      {"mouse-state-2-rows-columns", 58, readOut("\xDD Row  8 - Col 45 \xDE"), Click(kRight)});
  points.push_back({"mouse-state-1-again", 58, Shows(8, 18, "Black Hole"), MoveTo(8, 20)});
  points.push_back({"inside-black-hole", 58, AnyScreen(), MoveTo(10, 25)});
  points.push_back({"out-of-black-hole", 58, AnyScreen(), Click(kRight)});
  // State #2's own saved settings come back, the pointer where they left it.
  points.push_back(
      {"mouse-state-2-again", 58, readOut("\xDD Row 11 - Col 59 \xDE"), Click(kLeft | kRight)});
}

}  // namespace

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
  points.push_back({"mouse-services-announced", 54, AnyScreen(), Next(path)});
  if (path == Path::WithMouse) {
    AddMousePlayground(points);
  } else {
    points.push_back({"mouse-apology", 60, AnyScreen(), Next(path)});
  }
  points.push_back({"mouse-routines", 67, AnyScreen(), Next(path)});
  points.push_back({"closing", 81, AnyScreen(), Next(path)});
  return points;
}

}  // namespace vxk::walkthrough
