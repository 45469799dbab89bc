#pragma once
// A viewer in front of the headless machine: waits until the program has
// reached a given point of the script with a given screen, looks at the
// screen, and answers after a viewer's pause with a key, a click or a move
// of the mouse.

#include <functional>
#include <string>
#include <vector>

#include "demo/page_checks.h"
#include "platform/machine.h"
#include "support/headless_pc.h"

namespace vxk::testing {

class ViewerScript {
 public:
  using Ready = std::function<bool(const Page&)>;
  using Look = std::function<void(platform::Machine&)>;
  using Step = std::function<void(platform::Machine&)>;
  /// What the viewer does: one or more steps, a moment apart (a click is a
  /// press, then a release).
  struct Act {
    Act() = default;
    Act(std::nullptr_t) {}
    Act(Step step) : steps{std::move(step)} {}
    Act(std::vector<Step> s) : steps(std::move(s)) {}
    std::vector<Step> steps;
  };

  explicit ViewerScript(HeadlessPc& pc) : pc_(pc) {}
  ViewerScript(const ViewerScript&) = delete;
  ViewerScript& operator=(const ViewerScript&) = delete;

  /// Once the program has read `texts` items of its table and `ready` holds
  /// for the screen, runs `look` (the checks of this point, under its name),
  /// then after a viewer's pause `act`, if any. Points are met in order.
  ViewerScript& at(std::string name, int texts, Ready ready, Look look, Act act = nullptr);
  /// `act` after `seconds` more, without waiting for any screen.
  ViewerScript& then(double seconds, Step step);

  /// The names of the points met so far, in order.
  const std::vector<std::string>& reached() const { return reached_; }
  /// Virtual hundredths at which each point was met.
  const std::vector<std::uint64_t>& reachedAt() const { return reachedAt_; }

 private:
  void settle() { quietUntil_ = pc_.host.polls() + kSettlePolls; }

  // The program takes a key or a click within a few polls; until then the
  // screen still shows the point just answered.
  static constexpr std::uint64_t kSettlePolls = 5;
  HeadlessPc& pc_;
  std::uint64_t quietUntil_ = 0;
  std::vector<std::string> reached_;
  std::vector<std::uint64_t> reachedAt_;
};

/// Runs `program` on the viewer's machine to its end and gives its exit
/// status; a viewer left waiting for a point that never comes fails the test
/// and names the last point met.
int RunWatched(ViewerScript& viewer, const std::function<void()>& program);

// --- What a viewer does ------------------------------------------------------

/// A key with a character code.
ViewerScript::Act Press(char c);
/// A key with only a scan code (arrows and the like).
ViewerScript::Act PressExtended(std::uint8_t scanCode);
/// A press of the buttons in `bits` (1 left, 2 right, 4 middle), and their
/// release a moment later.
ViewerScript::Act Click(std::uint16_t bits);
/// The pointer moves over the cell at (row, column).
ViewerScript::Act MoveTo(int row, int column);

/// Matches any screen.
bool AnyScreen(const Page&);
/// The screen shows `text` at (row, column).
ViewerScript::Ready Shows(int row, int column, std::string text);

}  // namespace vxk::testing
