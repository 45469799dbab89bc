#pragma once
// The demonstration's own frames: what the terminal backend would render
// along each path of the script, captured from a headless walk.

#include <string>
#include <vector>

#include "bench/page_file.h"
#include "walkthrough/walkthrough.h"

namespace vxk::bench {

struct NamedFrames {
  std::string name;
  Frames frames;
};

/// Walks `path` and keeps the page (with the mouse cursor) at every poll
/// where it differs from the last frame kept.
Frames CaptureDemoFrames(walkthrough::Path path);

/// The three paths, named "demo-with-mouse" and so on.
std::vector<NamedFrames> CaptureAllDemoPaths();

/// Small made-up sequences that show one kind of change each: after a first
/// whole frame, `changes` frames that each change one cell, one line, or the
/// whole screen.
std::vector<NamedFrames> SyntheticSequences(int changes);

}  // namespace vxk::bench
