#pragma once
// The points of a walk: where the demonstration waits, how the viewer tells
// it has got there, and what the viewer does then.

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "walkthrough/walkthrough.h"

namespace vxk::walkthrough {

using Ready = std::function<bool(const platform::Machine&)>;

struct Point {
  std::string name;
  /// How many of the demonstration's texts have been read by then: it tells
  /// screens apart that look alike.
  int texts;
  Ready ready;
  /// What the viewer does, a moment apart (a click is a press, then a
  /// release); nothing for a pause that runs out on its own.
  std::vector<Step> act;
};

/// Every point of `path`, in the order the demonstration meets them.
std::vector<Point> PointsOf(Path path);

// --- What a viewer sees and does ------------------------------------------------

Ready AnyScreen();
/// The page shows the code page 437 bytes `text` at (row, column), within
/// the row. A place off the page throws std::out_of_range here.
Ready Shows(int row, int column, std::string text);
/// The cell at (row, column) has attribute `attribute`; the same check.
Ready Attribute(int row, int column, int attribute);
/// The page is screen slot `k` as the demonstration holds it now.
Ready ShowsSlot(int k);
Ready Both(Ready a, Ready b);

/// Applies `step` to the machine as its keyboard or mouse would.
void Apply(const Step& step, platform::Machine& machine);

std::vector<Step> Press(char c);
std::vector<Step> PressExtended(std::uint8_t scanCode);
/// A press of the buttons in `bits` (1 left, 2 right, 4 middle) and their
/// release a moment later.
std::vector<Step> Click(std::uint16_t bits);
std::vector<Step> MoveTo(int row, int column);

}  // namespace vxk::walkthrough
