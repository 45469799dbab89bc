// The side-by-side comparison is only fair if both renderers draw the same
// screens: an independent terminal emulator reads what each sends and must
// show every frame of the demonstration's paths as the page has it, glyphs
// and colours.

#include <gtest/gtest.h>

#include <string>

#include "bench/demo_frames.h"
#include "bench/sequence_run.h"
#include "hosts/terminal/vterm_screen.h"
#include "platform/cp437.h"
#include "platform/page_cell.h"

namespace vxk::bench {
namespace {

// The PC's colour order (blue first) in the terminal's (red first).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The first cell where `screen` does not show `page`, described; empty when
// it shows it all.
std::string FirstDifference(const testing::VtermScreen& screen, const platform::TextPage& page) {
  for (int row = 0; row < platform::kRows; ++row) {
    for (int column = 0; column < platform::kColumns; ++column) {
      // The emulator counts rows and columns from 0.
      const platform::Cell shown = platform::CellAt(page, row + 1, column + 1);
      const std::uint8_t character = shown.character, attribute = shown.attribute;
      const bool blank = character == 0 || character == ' ' || character == 0xFF;
      const auto cell = screen.cell(row, column);
      const std::string glyph = blank ? " " : std::string(platform::Cp437Utf8(character));
      const bool same = (cell.text.empty() ? std::string(" ") : cell.text) == glyph &&
                        cell.background == kAnsi[(attribute >> 4) & 7] &&
                        (blank || (cell.foreground == kAnsi[attribute & 7] + (attribute & 8) &&
                                   cell.blink == ((attribute & 0x80) != 0)));
      if (!same) {
        return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
               ": shows '" + cell.text + "' fg " + std::to_string(cell.foreground) + " bg " +
               std::to_string(cell.background) + ", the page has code " +
               std::to_string(character) + " attribute " + std::to_string(attribute);
      }
    }
  }
  return {};
}

TEST(SameScreensTest, OursAndNcursesShowEveryFrameOfTheDemo) {
  PtySink terminal;
  for (const auto& sequence : CaptureAllDemoPaths()) {
    for (const bool ncurses : {false, true}) {
      testing::VtermScreen screen(platform::kRows, platform::kColumns);
      terminal.record(true);
      terminal.takeRecording();  // the end of the sequence before
      // Each frame's bytes alone, however late the terminal has them.
      const auto check = [&](std::size_t frame) {
        screen.write(terminal.takeRecording());
        const std::string difference = FirstDifference(screen, sequence.frames[frame]);
        EXPECT_EQ(difference, "") << (ncurses ? "ncurses" : "ours") << ", " << sequence.name
                                  << ", frame " << frame;
      };
      if (ncurses) {
        RunNcurses(sequence.frames, terminal, check);
      } else {
        RunOurs(sequence.frames, terminal, check);
      }
      terminal.record(false);
    }
  }
}

}  // namespace
}  // namespace vxk::bench
