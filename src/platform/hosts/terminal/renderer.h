#pragma once
// Draws the emulated PC's text page on a terminal. Pure: the page, the mouse
// driver's cursor and the terminal's size go in, the bytes to write come out.
// It remembers what the terminal shows, so a frame carries only the cells
// that changed, in as few bytes as it can; every frame is one string, to be
// written in one go.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/terminal/cursor_move.h"
#include "platform/hosts/terminal/pen.h"
#include "platform/hosts/terminal/render_style.h"
#include "platform/mouse_driver.h"
#include "platform/pc_types.h"

namespace vxk::platform::terminal {

struct TerminalSize {
  int rows = kRows;
  int columns = kColumns;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

class Renderer {
 public:
  /// The terminal now has `size`; the next frame redraws everything. A size
  /// of 0 (unknown) counts as 80x25.
  void resize(TerminalSize size);
  /// The terminal's contents are unknown (e.g. just switched screens): the
  /// next frame redraws everything.
  void invalidate() { fullRedraw_ = true; }
  /// Draws with `style` from now on; the next frame redraws everything.
  void setStyle(RenderStyle style) {
    style_ = style;
    fullRedraw_ = true;
    looksKnown_ = false;
  }
  const RenderStyle& style() const { return style_; }
  /// From now on, runs of one glyph are drawn as the glyph and REP where the
  /// terminal repeats glyphs of its kind and that is shorter. Changes
  /// nothing the terminal shows, so nothing is redrawn.
  void allowRepeat(RepeatSupport support) { repeat_ = support; }
  const RepeatSupport& repeat() const { return repeat_; }
  /// Whether the next frame redraws the whole screen (the first one, or
  /// after a resize, a change of style or invalidate()).
  bool redrawsWhole() const { return fullRedraw_; }

  /// The bytes that make the terminal show `page` with the mouse cursor drawn
  /// over it as `overlay` says; empty when the terminal already shows it.
  /// The view stays valid until the next call. On a terminal smaller than
  /// the page, a notice of the size needed and the size it has is shown
  /// instead (once per size).
  std::string_view frame(const TextPage& page, const MouseDriver::CursorOverlay& overlay);

  /// The page's row 1, column 1 on the terminal (1-based), the page being
  /// centred in a larger terminal.
  int originRow() const { return originRow_; }
  int originColumn() const { return originColumn_; }
  bool tooSmall() const { return size_.rows < kRows || size_.columns < kColumns; }

 private:
  void updateDesired(const TextPage& page, const MouseDriver::CursorOverlay& overlay);
  void lookUp(const TextPage& page, int from, int to);
  void sizeNotice();
  void clearScreen();
  Look commonGround(Look fallback) const;
  void drawRow(int row);
  int eraseRun(int row, int column);
  void goTo(int row, int column);
  int rewriteCost(int row, int from, int to) const;
  void draw(int cell, Look look);
  int repeatable(int row, int column) const;
  void appendControl(int n, char final);
  void setPen(Pen pen);
  // The pen in force, or the terminal's default one when it is not known.
  Pen currentPen() const { return pen_ ? *pen_ : Pen{}; }
  int glyphBytes(Look look) const;
  CursorPlace place(int row, int column) const {
    return {originRow_ + row, originColumn_ + column};
  }

  TerminalSize size_;
  RenderStyle style_;
  RepeatSupport repeat_;
  int originRow_ = 1, originColumn_ = 1;
  bool fullRedraw_ = true;
  bool looksKnown_ = false;             // desired_ holds the looks of lastPage_ in this style
  std::uint32_t changedRows_ = 0;       // one bit per row whose looks the last update changed
  std::array<Look, kCells> shown_{};    // what the terminal shows
  std::array<Look, kCells> desired_{};  // what this frame must show
  TextPage lastPage_{};                 // the last frame's page and mouse cursor
  MouseDriver::CursorOverlay lastOverlay_;
  CursorPlace cursor_;      // where the terminal writes next
  std::optional<Pen> pen_;  // the rendition in force, if known
  std::string out_;
};

}  // namespace vxk::platform::terminal
