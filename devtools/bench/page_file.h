#pragma once
// Sequences of text pages as files: consecutive 4000-byte pages, each the
// display page's own layout (character, attribute per cell, row-major), so
// that any renderer can be fed exactly the frames ours was fed.

#include <optional>
#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/pc_types.h"

namespace vxk::bench {

/// What the terminal is asked to show, frame after frame.
using Frames = std::vector<platform::TextPage>;

/// Reads every page of the file at `path` into `frames` (replacing what it
/// held). Gives a readable reason when the file cannot be read or its size
/// is not a whole number of pages.
std::optional<std::string> ReadPages(const std::string& path, Frames& frames);

/// Writes `frames` to `path`; a readable reason when it cannot.
std::optional<std::string> WritePages(const std::string& path, const Frames& frames);

/// The page as the terminal shows it: the mouse cursor drawn into its cell.
platform::TextPage WithOverlay(const platform::TextPage& page,
                               const platform::MouseDriver::CursorOverlay& overlay);

/// Collects the frames a terminal backend renders: the page with the cursor
/// at each poll where it differs from the last one kept.
class FrameRecorder {
 public:
  void offer(const platform::TextPage& page, const platform::MouseDriver::CursorOverlay& overlay);
  const Frames& frames() const { return frames_; }
  Frames take() { return std::move(frames_); }

 private:
  Frames frames_;
};

}  // namespace vxk::bench
