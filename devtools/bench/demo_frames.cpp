#include "bench/demo_frames.h"

#include "platform/page_cell.h"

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

// A busy screen to start from: text in several colours, as the demo's
// windows leave it.
platform::TextPage StartPage() {
  platform::TextPage page{};
  for (int cell = 0; cell < platform::kCells; ++cell) {
    const int row = platform::RowOfCell(cell) - 1;
    platform::SetCell(page, cell,
                      {static_cast<std::uint8_t>('A' + (cell * 7) % 26),
                       static_cast<std::uint8_t>(0x10 * (row % 8) + 0x0F - row % 16)});
  }
  return page;
}

}  // namespace

std::vector<NamedFrames> SyntheticSequences(int changes) {
  std::vector<NamedFrames> all{{"one-cell", {}}, {"one-line", {}}, {"whole-screen", {}}};
  for (auto& sequence : all) sequence.frames.push_back(StartPage());
  for (int i = 1; i <= changes; ++i) {
    platform::TextPage cell = all[0].frames.back();
    platform::SetCell(cell, (i * 37) % platform::kCells,
                      {static_cast<std::uint8_t>('0' + i % 10), 0x1E});
    all[0].frames.push_back(cell);

    platform::TextPage line = all[1].frames.back();
    const int row = i % platform::kRows + 1;
    for (int column = 1; column <= platform::kColumns; ++column) {
      platform::SetCell(line, row, column,
                        {static_cast<std::uint8_t>('a' + (i + column - 1) % 26),
                         static_cast<std::uint8_t>(0x70 + i % 8)});
    }
    all[1].frames.push_back(line);

    platform::TextPage whole{};
    for (int c = 0; c < platform::kCells; ++c) {
      // Box-drawing and shade glyphs (three UTF-8 bytes), colours changing
      // every few cells.
      platform::SetCell(whole, c,
                        {static_cast<std::uint8_t>(0xB0 + (c + i) % 48),
                         static_cast<std::uint8_t>(((c / 5 + i) * 0x13) & 0x7F)});
    }
    all[2].frames.push_back(whole);
  }
  return all;
}

}  // namespace vxk::bench
