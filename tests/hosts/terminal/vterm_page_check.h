#pragma once
// Whether an independent terminal emulator shows the PC's page the way the
// PC would have: each cell's glyph, colours and rendition at the page's
// place on the terminal, and nothing around it. The expectations are worked
// out here from the attribute byte, not taken from the renderer.

#include <gtest/gtest.h>

#include "platform/hosts/terminal/renderer.h"
#include "platform/mouse_driver.h"
#include "platform/pc_types.h"
#include "vterm_screen.h"

namespace vxk::testing {

struct PageView {
  const platform::TextPage& page;
  platform::MouseDriver::CursorOverlay overlay;
  platform::terminal::RenderStyle style;
  platform::terminal::TerminalSize size;
  int originRow, originColumn;  // 1-based
};

/// Success when `screen` shows `view` exactly; else the first cell that
/// differs, what it shows and what it should.
::testing::AssertionResult ShowsPage(const VtermScreen& screen, const PageView& view);

}  // namespace vxk::testing
