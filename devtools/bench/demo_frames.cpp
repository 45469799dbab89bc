#include "bench/demo_frames.h"

namespace vxk::bench {

Frames CaptureDemoFrames(walkthrough::Path path) {
  FrameRecorder recorder;
  walkthrough::Observer observer;
  observer.onPoll = [&recorder](const platform::Machine& machine) {
    recorder.offer(machine.page(), machine.mousePresent() ? machine.mouseDriver().overlay()
                                                          : platform::MouseDriver::CursorOverlay{});
  };
  walkthrough::Walk(path, observer);
  return recorder.take();
}

std::vector<NamedFrames> CaptureAllDemoPaths() {
  std::vector<NamedFrames> all;
  for (const walkthrough::Path path : walkthrough::AllPaths()) {
    all.push_back({"demo-" + std::string(walkthrough::Name(path)), CaptureDemoFrames(path)});
  }
  return all;
}

namespace {

void Put(platform::TextPage& page, int cell, std::uint8_t character, std::uint8_t attribute) {
  page[static_cast<std::size_t>(2 * cell)] = character;
  page[static_cast<std::size_t>(2 * cell + 1)] = attribute;
}

// A busy screen to start from: text in several colours, as the demo's
// windows leave it.
platform::TextPage StartPage() {
  platform::TextPage page{};
  for (int cell = 0; cell < platform::kCells; ++cell) {
    const int row = cell / platform::kColumns;
    Put(page, cell, static_cast<std::uint8_t>('A' + (cell * 7) % 26),
        static_cast<std::uint8_t>(0x10 * (row % 8) + 0x0F - row % 16));
  }
  return page;
}

}  // namespace

std::vector<NamedFrames> SyntheticSequences(int changes) {
  std::vector<NamedFrames> all{{"one-cell", {}}, {"one-line", {}}, {"whole-screen", {}}};
  for (auto& sequence : all) sequence.frames.push_back(StartPage());
  for (int i = 1; i <= changes; ++i) {
    platform::TextPage cell = all[0].frames.back();
    Put(cell, (i * 37) % platform::kCells, static_cast<std::uint8_t>('0' + i % 10), 0x1E);
    all[0].frames.push_back(cell);

    platform::TextPage line = all[1].frames.back();
    const int row = i % platform::kRows;
    for (int column = 0; column < platform::kColumns; ++column) {
      Put(line, row * platform::kColumns + column,
          static_cast<std::uint8_t>('a' + (i + column) % 26),
          static_cast<std::uint8_t>(0x70 + i % 8));
    }
    all[1].frames.push_back(line);

    platform::TextPage whole{};
    for (int c = 0; c < platform::kCells; ++c) {
      // Box-drawing and shade glyphs (three UTF-8 bytes), colours changing
      // every few cells.
      Put(whole, c, static_cast<std::uint8_t>(0xB0 + (c + i) % 48),
          static_cast<std::uint8_t>(((c / 5 + i) * 0x13) & 0x7F));
    }
    all[2].frames.push_back(whole);
  }
  return all;
}

}  // namespace vxk::bench
