#pragma once
// A frame sequence shown on a pseudo-terminal by one renderer, frame by
// frame, with what each frame cost: bytes and write calls (counted by the
// kernel) and the time from handing the page over to the last byte written.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "bench/page_file.h"
#include "bench/pty_sink.h"
#include "platform/hosts/terminal/render_style.h"

namespace vxk::bench {

struct FrameCost {
  std::size_t bytes = 0;
  std::size_t writes = 0;
  double microseconds = 0;  // encoding and writing
};

struct SequenceRun {
  std::string renderer;
  std::vector<FrameCost> frames;
  double encodeOnlyMicroseconds = 0;  // the encoding alone, where it can be told apart
  std::size_t drainedBytes = 0;       // what reached the terminal, as a cross-check

  std::size_t totalBytes() const;
  std::size_t totalWrites() const;
  double totalMicroseconds() const;
};

/// Called after each frame has been written and timed, with its index.
using AfterFrame = std::function<void(std::size_t)>;

/// Our renderer, writing each frame the way the terminal host does, with
/// REP for the kinds of glyph in `repeat`.
SequenceRun RunOurs(const Frames& frames, PtySink& terminal, const AfterFrame& afterFrame = {},
                    platform::terminal::RepeatSupport repeat = {});

/// ncursesw with 16 colours and the same glyphs, one doupdate per frame.
SequenceRun RunNcurses(const Frames& frames, PtySink& terminal, const AfterFrame& afterFrame = {});

}  // namespace vxk::bench
