#pragma once
// The whole demonstration run on the headless machine along each of its
// paths, with a scripted viewer in front of it who reads each screen for a
// moment before answering. An observer sees every poll and every point where
// the demonstration waits for the viewer or pauses on its own.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/hosts/headless/headless.h"
#include "platform/machine.h"
#include "platform/pc_types.h"

namespace vxk::walkthrough {

/// The paths through the script.
enum class Path {
  WithMouse,     // a mouse driver, and the viewer takes the mouse: clicks and the pointer
  WithoutMouse,  // no mouse driver: keys alone, no question
  AnswerNo,      // a mouse driver, but the viewer answers N: keys drive every scene
};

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

struct Observer {
  /// Every poll of the program: a key read that finds none, a time-of-day
  /// read, a mouse position query. Frames can be captured here.
  std::function<void(const platform::Machine&)> onPoll;
  /// Each point where the demonstration waits for the viewer (a key, a click,
  /// a move of the pointer) or pauses on its own, as it first shows there.
  std::function<void(const platform::Machine&, std::string_view name)> onWait;
  /// Each step the viewer takes at the point `name`, just before it reaches
  /// the machine.
  std::function<void(const platform::Machine&, std::string_view name, const Step&)> onStep;
};

/// The walk stopped short: the demonstration went on waiting for something
/// the viewer never saw come, or ended before the viewer's last point. The
/// message names the last point met and shows the screen.
class WalkStall : public HeadlessStall {
 public:
  using HeadlessStall::HeadlessStall;
};

/// Runs the demonstration along `path` to its end on a fresh headless
/// machine and gives its exit status. Throws WalkStall when it gets stuck.
int Walk(Path path, const Observer& observer = {});

/// The names of the points of `path` in the order they are met.
std::vector<std::string_view> WaitNames(Path path);

std::vector<Path> AllPaths();
/// "with-mouse", "without-mouse", "answer-no".
std::string_view Name(Path path);

}  // namespace vxk::walkthrough
