#pragma once
// A viewer in front of the headless machine: waits until the screen shows
// what it looks for at each point of a walk, reads it for a moment, then
// answers with keys, clicks or moves of the mouse. The walk, the tests of
// the demonstration and of its scenes all watch through it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/headless/headless.h"
#include "platform/machine.h"
#include "platform/pc_types.h"
#include "walkthrough/sight.h"

namespace vxk::walkthrough {

/// One thing the viewer does: a key, the mouse buttons held from then on
/// (a click is a press, then a release), or a move of the pointer onto a
/// page cell.
struct Step {
  enum class Kind { Key, Buttons, Move };
  Kind kind = Kind::Key;
  platform::PcKey key{};
  std::uint16_t buttons = 0;  // bit 0 left, 1 right, 2 middle
  int row = 0, column = 0;
};

inline constexpr std::uint16_t kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

/// A key with a character code.
std::vector<Step> Press(char c);
/// A key with only a scan code (arrows and the like).
std::vector<Step> PressExtended(std::uint8_t scanCode);
/// A press of the buttons in `bits` and their release a moment later.
std::vector<Step> Click(std::uint16_t bits);
/// The pointer moves over the cell at (row, column).
std::vector<Step> MoveTo(int row, int column);
/// Applies `step` to the machine as its keyboard or mouse would.
void Apply(const Step& step, platform::Machine& machine);

/// A place where the viewer waits, looks and answers.
struct Point {
  std::string name;
  /// What the screen shows once the program waits there.
  Sight sight;
  /// What the viewer does, a moment apart; nothing for a pause that runs
  /// out on its own.
  std::vector<Step> act;
  /// Seconds after which the program goes on by itself when the viewer
  /// does nothing; 0 when it waits for the viewer however long.
  double endsAfter = 0;
};

class Viewer {
 public:
  using Look = std::function<void(platform::Machine&)>;
  using Condition = platform::HeadlessHost::Condition;
  struct Hooks {
    /// As each point is met, before the viewer looks.
    std::function<void(const platform::Machine&, std::string_view name)> onWait;
    /// Each step, just before it reaches the machine.
    std::function<void(const platform::Machine&, std::string_view name, const Step&)> onStep;
  };
  struct Met {
    std::string name;
    std::uint64_t at;  // virtual hundredths since the host was made
  };

  explicit Viewer(platform::HeadlessHost& host, Hooks hooks = {});
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  /// The next point: once the program has taken the viewer's last input
  /// and the screen shows the point's sight (and `also` holds, for a test
  /// that looks inside the program), runs `look`, then after a viewer's
  /// pause takes the point's steps. Points are met in order.
  Viewer& at(const Point& point, Look look = {}, Condition also = {});
  /// `action` after `seconds` more, without waiting for any screen.
  Viewer& then(double seconds, platform::HeadlessHost::Action action);

  /// The points met so far, in order.
  const std::vector<Met>& met() const { return met_; }
  /// The viewer's account of a walk that stopped short: the last point
  /// met, what it was waiting for and the screen.
  std::string stuck(const platform::Machine& machine) const;

 private:
  void settle() { quietUntil_ = host_.polls() + kSettlePolls; }

  // The program takes a key or a click within a few polls; until then the
  // screen still shows the point just answered.
  static constexpr std::uint64_t kSettlePolls = 5;
  platform::HeadlessHost& host_;
  Hooks hooks_;
  std::uint64_t quietUntil_ = 0;
  std::vector<Point> points_;
  std::vector<Met> met_;
};

}  // namespace vxk::walkthrough
