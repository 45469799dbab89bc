// vxk-console-bench: which way should the page reach a Windows console? The
// demonstration's frames (every distinct page and mouse cursor along its
// path with the mouse) are drawn on this console twice over: as console
// cells, the changed rectangle through WriteConsoleOutputW (what the
// console host does), and as the terminal renderer's bytes through
// WriteConsoleA with virtual terminal processing. Prints the time per
// frame and what each frame carries, the best of a few rounds.
//   vxk-console-bench [ROUNDS]     (10 when not given)

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/hosts/terminal/renderer.h"
#include "platform/hosts/windows_console/console_output.h"
#include "platform/hosts/windows_console/console_screen.h"
#include "platform/hosts/windows_console/console_session.h"
#include "walkthrough/walkthrough.h"

namespace {

using namespace vxk::platform;
using Clock = std::chrono::steady_clock;

struct Frame {
  TextPage page;
  MouseDriver::CursorOverlay overlay;
};

std::vector<Frame> DemoFrames() {
  std::vector<Frame> frames;
  vxk::walkthrough::Observer observer;
  observer.onPoll = [&](const Machine& machine) {
    const Frame frame{machine.page(), machine.mousePresent() ? machine.mouseDriver().overlay()
                                                             : MouseDriver::CursorOverlay{}};
    const bool same = !frames.empty() && frames.back().page == frame.page &&
                      frames.back().overlay.visible == frame.overlay.visible &&
                      frames.back().overlay.cellIndex == frame.overlay.cellIndex;
    if (!same) frames.push_back(frame);
  };
  vxk::walkthrough::Walk(vxk::walkthrough::Path::WithMouse, observer);
  return frames;
}

// One way to the console: what it sets up around a replay, and how it draws
// a frame (giving what it wrote: cells or bytes).
struct Way {
  std::function<void()> begin, end;
  std::function<std::size_t(std::size_t)> draw;
  double bestMicrosPerFrame = 1e30;
  double unitsPerFrame = 0;
};

// Every frame drawn once; keeps the way's best time.
void Replay(Way& way, std::size_t frames) {
  way.begin();
  std::size_t units = 0;
  const auto start = Clock::now();
  for (std::size_t i = 0; i < frames; ++i) units += way.draw(i);
  const std::chrono::duration<double, std::micro> took = Clock::now() - start;
  way.end();
  const double perFrame = took.count() / static_cast<double>(frames);
  if (perFrame < way.bestMicrosPerFrame) way.bestMicrosPerFrame = perFrame;
  way.unitsPerFrame = static_cast<double>(units) / static_cast<double>(frames);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const std::vector<Frame> frames = DemoFrames();

  console::ConsoleSession session;
  if (auto error = session.enter()) {
    std::fprintf(stderr, "vxk-console-bench: %s\n", error->c_str());
    return 1;
  }
  HANDLE output = session.output();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;

  console::ConsoleScreen screen;
  Way cells{[&] { screen.resize(columns, rows); }, [] {},
            [&](std::size_t i) {
              const console::ConsoleUpdate& update =
                  screen.frame(frames[i].page, frames[i].overlay);
              console::WriteUpdate(output, update, info.srWindow.Left, info.srWindow.Top);
              return update.cells.size();
            }};

  DWORD mode = 0;
  GetConsoleMode(output, &mode);
  const UINT codePage = GetConsoleOutputCP();
  bool vt = true;
  terminal::Renderer renderer;
  renderer.setStyle({vxk::Palette::Vga, false});
  Way bytes{[&] {
              vt = vt && SetConsoleMode(output, ENABLE_PROCESSED_OUTPUT |
                                                    ENABLE_VIRTUAL_TERMINAL_PROCESSING |
                                                    DISABLE_NEWLINE_AUTO_RETURN) != FALSE;
              SetConsoleOutputCP(CP_UTF8);
              renderer.resize({rows, columns});
            },
            [&] {
              SetConsoleOutputCP(codePage);
              SetConsoleMode(output, mode);
            },
            [&](std::size_t i) {
              const std::string_view out = renderer.frame(frames[i].page, frames[i].overlay);
              DWORD written = 0;
              WriteConsoleA(output, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
              return out.size();
            }};
  // Taken in turns, so that a busy moment of the machine falls on both.
  for (int round = 0; round < rounds; ++round) {
    Replay(cells, frames.size());
    Replay(bytes, frames.size());
  }
  session.leave();

  std::printf("%zu frames of the demonstration, best of %d rounds each, in turns\n", frames.size(),
              rounds);
  std::printf("cells (WriteConsoleOutputW): %7.1f us a frame, %6.1f cells a frame\n",
              cells.bestMicrosPerFrame, cells.unitsPerFrame);
  std::printf("bytes (virtual terminal)%s: %7.1f us a frame, %6.1f bytes a frame\n",
              vt ? "   " : " (refused!)", bytes.bestMicrosPerFrame, bytes.unitsPerFrame);
  return 0;
}
