// The baseline: the same frames drawn through ncursesw, as a program built
// on it would draw the page: every cell handed to the library's window with
// its glyph and colour pair, then one update of the terminal per frame.

#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <stdexcept>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "bench/sequence_run.h"
#include "platform/cp437.h"
#include "platform/page_cell.h"

namespace vxk::bench {

namespace {

using Clock = std::chrono::steady_clock;

// The PC counts colours blue, green, cyan, red...; curses red, green,
// yellow, blue...: the same three bits in the other order.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short PairOf(std::uint8_t attribute) {
  return static_cast<short>(1 + ((attribute >> 4) & 7) * 16 + (attribute & 0x0F));
}

void DefinePairs() {
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      // Colours 8-15 are the bright ones, sent as 90-97 like ours.
      const short fg = static_cast<short>(kCursesColour[foreground & 7] + (foreground & 8));
      init_pair(static_cast<short>(1 + background * 16 + foreground), fg,
                kCursesColour[background]);
    }
  }
}

}  // namespace

SequenceRun RunNcurses(const Frames& frames, PtySink& terminal, const AfterFrame& afterFrame) {
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
    throw std::runtime_error("the C.UTF-8 locale is missing; ncursesw needs it for UTF-8");
  }
  SequenceRun run;
  run.renderer = "ncurses";
  FILE* out = ::fdopen(::dup(terminal.terminalFd()), "w");
  FILE* in = ::fdopen(::dup(terminal.terminalFd()), "r");
  SCREEN* screen = newterm("xterm-256color", out, in);
  if (screen == nullptr) throw std::runtime_error("ncurses: newterm failed");
  set_term(screen);
  if (!has_colors() || start_color() != OK || COLORS < 16) {
    throw std::runtime_error("ncurses: the terminal description lacks 16 colours");
  }
  DefinePairs();
  curs_set(0);
  leaveok(stdscr, TRUE);  // ours leaves the cursor where it wrote last, too
  typeahead(-1);          // no input to look out for
  nonl();
  // Let the set-up reach the terminal before the first frame is counted.
  wnoutrefresh(stdscr);
  fflush(out);
  const std::size_t drainedBefore = terminal.drained();

  cchar_t row[platform::kColumns];
  for (const platform::TextPage& page : frames) {
    const WriteCounts before = ProcessWrites();
    const auto start = Clock::now();
    for (int r = 1; r <= platform::kRows; ++r) {
      for (int c = 1; c <= platform::kColumns; ++c) {
        const platform::Cell cell = platform::CellAt(page, r, c);
        const wchar_t glyph[2] = {static_cast<wchar_t>(platform::Cp437ToUnicode(cell.character)),
                                  L'\0'};
        setcchar(&row[c - 1], glyph, (cell.attribute & 0x80) != 0 ? A_BLINK : A_NORMAL,
                 PairOf(cell.attribute), nullptr);
      }
      // curses counts rows and columns from 0.
      mvwadd_wchnstr(stdscr, r - 1, 0, row, platform::kColumns);
    }
    wnoutrefresh(stdscr);
    doupdate();
    const auto written = Clock::now();
    const WriteCounts after = ProcessWrites();
    run.frames.push_back({after.bytes - before.bytes, after.calls - before.calls,
                          std::chrono::duration<double, std::micro>(written - start).count()});
    if (afterFrame) afterFrame(run.frames.size() - 1);
  }
  run.drainedBytes = terminal.drained() - drainedBefore;
  endwin();
  delscreen(screen);
  std::fclose(out);
  std::fclose(in);
  return run;
}

}  // namespace vxk::bench
