#include "renderer_check.h"

#include <algorithm>

#include "fuzz_input.h"
#include "platform/hosts/terminal/render_style.h"
#include "platform/hosts/terminal/renderer.h"
#include "platform/page_cell.h"
#include "terminal_model.h"

namespace vxk::fuzz {

namespace {

using platform::kColumns;
using platform::kRows;
using platform::MouseDriver;
using platform::TextPage;
using platform::terminal::RenderStyle;
using platform::terminal::RepeatSupport;
using platform::terminal::TerminalSize;

RenderStyle StyleFrom(std::uint8_t b) {
  constexpr Palette kPalettes[] = {Palette::Vga, Palette::Sixteen, Palette::Linux, Palette::Mono,
                                   Palette::Xterm256};
  return RenderStyle{kPalettes[(b & 3) + ((b & 0x20) != 0 ? 1 : 0)], (b & 4) != 0};
}

// The kinds of glyph REP repeats: bits 3 and 4 of the same byte.
RepeatSupport RepeatFrom(std::uint8_t b) {
  return RepeatSupport{(b & 8) != 0, (b & 16) != 0};
}

// The page as a fresh PC shows it: blanks, light grey on black.
TextPage BlankPage() {
  TextPage page{};
  platform::FillPage(page, platform::kBlankCell);
  return page;
}

// A resize, a style or lost terminal contents redraws every cell: the
// slowest frame, and one that leaves the renderer in a state set by the
// page, the mouse cursor, the size and the style alone, whatever came
// before. So a run needs no more of them than it takes to reach any such
// state and the size notice on the way (a small size, a style, a size
// again, one more); further ones are skipped, so the fuzzer spends its time
// on the frames where the renderer has choices to make. Inputs made of
// them had made nine frames in fifteen full redraws.
constexpr int kMostRedraws = 4;

struct Run {
  platform::terminal::Renderer renderer;
  TerminalModel terminal;
  TextPage page = BlankPage();
  MouseDriver::CursorOverlay overlay;
  int redraws = 0;  // steps that redrew every cell

  void setStyle(std::uint8_t b) {
    const RenderStyle style = StyleFrom(b);
    renderer.setStyle(style);
    terminal.requireAscii(style.ascii);
    renderer.allowRepeat(RepeatFrom(b));
    terminal.allowRepeat(RepeatFrom(b));
  }

  void step(FuzzInput& in) {
    const int kind = in.byte() % 8;
    if (kind <= 2 && ++redraws > kMostRedraws) return;
    switch (kind) {
      case 0: {
        const TerminalSize size{in.number(-2, 260), in.number(-2, 400)};
        terminal.resize(size);
        renderer.resize(size);
        break;
      }
      case 1:
        setStyle(in.byte());
        break;
      case 2:
        terminal.forgetCursor();
        renderer.invalidate();
        break;
      case 3:
        for (int n = in.byte() % 32 + 1; n > 0; --n) {
          const int cell = in.number(0, platform::kCells - 1);
          const std::uint8_t character = in.byte();
          platform::SetCell(page, cell, {character, in.byte()});
        }
        break;
      case 4: {
        // A rectangle: rows and columns from 0 here, as the bytes give them.
        const int top = in.byte() % kRows, left = in.byte() % kColumns;
        const int bottom = std::min(kRows, top + in.byte() % kRows + 1);
        const int right = std::min(kColumns, left + in.byte() % kColumns + 1);
        const std::uint8_t character = in.byte(), attribute = in.byte();
        for (int row = top; row < bottom; ++row) {
          for (int column = left; column < right; ++column) {
            platform::SetCell(page, row + 1, column + 1, {character, attribute});
          }
        }
        break;
      }
      case 5:
        overlay.cellIndex = in.number(0, platform::kCells - 1);
        overlay.screenMask = in.word();
        overlay.cursorMask = in.word();
        break;
      case 6:
        overlay.visible = !overlay.visible;
        break;
      case 7: {
        const int at = in.number(0, platform::kPageBytes - 1);
        const std::string_view bytes = in.take(in.byte() * 16u);
        const std::size_t n =
            std::min(bytes.size(), static_cast<std::size_t>(platform::kPageBytes - at));
        std::copy_n(bytes.begin(), n, page.begin() + at);
        break;
      }
    }
  }
};

}  // namespace

std::optional<std::string> CheckRendererInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  // Every input starts from a fresh run, given by assignment: the renderer
  // keeps the frame buffer it has, where making and freeing 128 KB for every
  // input had cost a tenth of the fuzzer's time.
  thread_local Run run;
  run = Run{};
  run.setStyle(in.byte());
  for (int frame = 1;; ++frame) {
    const auto where = [frame] { return " (frame " + std::to_string(frame) + ")"; };
    if (auto broken = run.terminal.frame(run.renderer.frame(run.page, run.overlay))) {
      return *broken + where();
    }
    if (!run.renderer.frame(run.page, run.overlay).empty()) {
      return "a frame with nothing changed is not empty" + where();
    }
    if (in.empty()) return std::nullopt;
    run.step(in);
  }
}

}  // namespace vxk::fuzz
