#pragma once
// Follows the renderer's bytes as a terminal would, as far as is needed to
// tell whether they are well formed and stay on the screen: valid UTF-8, no
// raw control bytes, balanced synchronized-output markers, no character
// written where the cursor is unknown or outside the terminal, and REP only
// as the renderer promises it: straight after the glyph it repeats, of a
// kind the terminal repeats, and neither into the last column nor up to
// it, where terminals differ on where it leaves the cursor. Glyphs and colours are
// not modelled; the renderer's own tests compare those.

#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/terminal/render_style.h"
#include "platform/hosts/terminal/renderer.h"

namespace vxk::fuzz {

class TerminalModel {
 public:
  /// The terminal's new size: where its cursor went is the terminal's affair.
  void resize(platform::terminal::TerminalSize size);
  /// The terminal's contents and cursor became unknown (e.g. after a stop).
  void forgetCursor() { known_ = false; }
  void requireAscii(bool ascii) { ascii_ = ascii; }
  /// The kinds of glyph REP may repeat from now on.
  void allowRepeat(platform::terminal::RepeatSupport repeat) { repeat_ = repeat; }

  /// Follows one frame; empty when it kept every rule, else the first it broke.
  std::optional<std::string> frame(std::string_view bytes);

 private:
  // Each returns false (and notes why) when the rule broke.
  bool control(unsigned char b);
  // Follows the sequence at `at`; gives where the next one starts.
  std::size_t sequence(std::string_view bytes, std::size_t at);
  bool csi(std::string_view params, char final);
  bool print(int bytes = 1);
  bool repeat(long count, int glyphBytes);
  bool moveTo(long row, long column);
  // The reasons are put into words out of line: a message built inside the
  // functions that follow every byte would give each call of them a frame
  // on AddressSanitizer's fake stack, which took a fifth of the fuzzer's
  // time. `what`, then the number and `after`; or `what` and a place.
  [[gnu::noinline]] bool fail(const char* what);
  [[gnu::noinline]] bool fail(const char* what, long number, const char* after = "");
  [[gnu::noinline]] bool failAt(const char* what, long row, long column);

  int rows_ = 25, columns_ = 80;
  bool known_ = false;
  long row_ = 1, column_ = 1;  // column_ is columns_ + 1 after a write in the last column
  long savedRow_ = 1, savedColumn_ = 1;
  bool savedKnown_ = false;
  int lastGlyphBytes_ = 0;  // the glyph just written, if nothing has come since
  platform::terminal::RepeatSupport repeat_;
  bool ascii_ = false;
  bool synchronized_ = false;
  std::optional<std::string> failure_;
};

}  // namespace vxk::fuzz
