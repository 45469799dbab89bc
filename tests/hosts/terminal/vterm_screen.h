#pragma once
// An independent terminal emulator (libvterm) that reads what the backend
// writes, so tests check what a real terminal would show rather than the
// bytes the backend happens to choose.

#include <string>
#include <string_view>
#include <utility>

struct VTerm;
struct VTermScreen;

namespace vxk::testing {

class VtermScreen {
 public:
  VtermScreen(int rows, int columns);
  ~VtermScreen();
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  void write(std::string_view bytes);
  /// The terminal window is now `rows` by `columns`; what it showed stays.
  void resize(int rows, int columns);

  struct Cell {
    std::string text;                               // the glyph as UTF-8, "" for an empty cell
    int foreground = -1, background = -1;           // palette index; -1 default, -2 a 24-bit colour
    unsigned foregroundRgb = 0, backgroundRgb = 0;  // 0xRRGGBB of a 24-bit colour
    bool blink = false, bold = false, underline = false, reverse = false;
  };
  /// The cell at 0-based (row, column).
  Cell cell(int row, int column) const;
  /// The cursor's 0-based row and column.
  std::pair<int, int> cursor() const;
  /// `length` glyphs of a row from a column, as UTF-8 (empty cells as blanks).
  std::string text(int row, int column, int length) const;

  /// What the terminal has answered (to a cursor position request, say)
  /// since the last call.
  std::string takeAnswers() { return std::exchange(answers_, {}); }

  // Modes as the terminal last saw them set.
  bool altScreen() const { return altScreen_; }
  bool cursorVisible() const { return cursorVisible_; }
  int mouseMode() const { return mouseMode_; }

 private:
  static int setTermProp(int prop, const void* value, void* user);

  VTerm* vt_;
  VTermScreen* screen_;
  bool altScreen_ = false;
  bool cursorVisible_ = true;
  int mouseMode_ = 0;
  std::string answers_;
};

}  // namespace vxk::testing
