#pragma once
// The whole demonstration run on the headless machine along each of its
// paths, with a scripted viewer in front of it who reads each screen for a
// moment before answering. An observer sees every poll and every point where
// the demonstration waits for the viewer or pauses on its own.

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "vxk/headless_stall.h"
#include "walkthrough/viewer.h"

namespace vxk::walkthrough {

/// The paths through the script.
enum class Path {
  WithMouse,     // a mouse driver, and the viewer takes the mouse: clicks and the pointer
  WithoutMouse,  // no mouse driver: keys alone, no question
  AnswerNo,      // a mouse driver, but the viewer answers N: keys drive every scene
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
/// message names the last point met, what the viewer waited for, and shows
/// the screen.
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
