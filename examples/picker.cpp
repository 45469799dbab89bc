#include "picker.h"

#include <vxk/vxk.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

// The window: a double frame with a black shadow to the right, on a blue
// desktop, the status line on the last row.
constexpr std::int16_t kTop = kPickerTop, kLeft = kPickerLeft, kWidth = 44, kMostRows = 17;
constexpr std::int16_t kTextColumn = kLeft + 2, kTextWidth = kWidth - 4;
constexpr std::int16_t kNormal = 3 * 16 + 0;    // black on cyan
constexpr std::int16_t kMarked = 1 * 16 + 15;   // white on blue
constexpr std::int16_t kStatus = 7 * 16 + 0;    // black on grey
constexpr std::int16_t kHeading = 1 * 16 + 14;  // yellow on blue

class Picker {
 public:
  Picker(const std::vector<std::string>& names, const std::string& title)
      : names_(names),
        title_(title),
        rows_(static_cast<std::int16_t>(
            std::clamp<std::size_t>(names.size(), 1, static_cast<std::size_t>(kMostRows)))) {}

  std::optional<std::string> run() {
    std::int16_t present = 0;
    vxk::MouseStatus(present);
    mouse_ = present == 1;
    if (mouse_) {
      std::int16_t mode = 0;
      vxk::MouseReset(mode);
    }
    drawFrame();
    drawList();
    for (;;) {
      const std::string key = vxk::ReadKey();
      if (key == vxk::keys::kEscape) return leave(std::nullopt);
      if (key == vxk::keys::kEnter && !names_.empty()) return leave(names_[marked_]);
      if (key.empty()) {
        if (auto chosen = clicked()) return leave(chosen);
        continue;
      }
      const int page = rows_ - 1;
      if (key == vxk::keys::kUp) moveTo(marked_ - 1);
      if (key == vxk::keys::kDown) moveTo(marked_ + 1);
      if (key == vxk::keys::kPageUp) moveTo(marked_ - page);
      if (key == vxk::keys::kPageDown) moveTo(marked_ + page);
      if (key == vxk::keys::kHome) moveTo(0);
      if (key == vxk::keys::kEnd) moveTo(static_cast<int>(names_.size()) - 1);
    }
  }

 private:
  // A click marks a name; a click on the marked name chooses it.
  std::optional<std::string> clicked() {
    if (!mouse_) return std::nullopt;
    std::int16_t left = 0, middle = 0, right = 0;
    vxk::MouseClick(left, middle, right);
    if (left != 1) return std::nullopt;
    std::int16_t row = 0, column = 0;
    vxk::MousePosition(row, column, 1);
    const int line = row - (kTop + 1);
    if (line < 0 || line >= rows_ || column <= kLeft || column >= kLeft + kWidth - 1) {
      return std::nullopt;
    }
    const int index = first_ + line;
    if (index >= static_cast<int>(names_.size())) return std::nullopt;
    if (index == marked_) return names_[index];
    moveTo(index);
    return std::nullopt;
  }

  void moveTo(int index) {
    if (names_.empty()) return;
    marked_ = std::clamp(index, 0, static_cast<int>(names_.size()) - 1);
    first_ = std::clamp(first_, marked_ - rows_ + 1, marked_);
    drawList();
  }

  void drawFrame() {
    vxk::SetColors(7, 1);
    vxk::ClearScreen();
    const std::string heading = "Vexkit file picker";
    vxk::PrtScrn(heading, 1, vxk::RoundToInt16(vxk::Ctr(heading)), kHeading);
    std::int16_t shadow = 2;
    const std::string title =
        title_.size() > kTextWidth ? "..." + title_.substr(title_.size() - kTextWidth + 3) : title_;
    vxk::DoWindow(kTop, kLeft, rows_ + 2, kWidth, 0, 3, 2, shadow, title, 0);
  }

  void drawList() {
    if (mouse_) vxk::MouseVisible(0);  // the cursor must not keep a stale cell
    for (int line = 0; line < rows_; ++line) {
      const int index = first_ + line;
      const bool exists = index < static_cast<int>(names_.size());
      const std::string text = exists ? names_[index] : (index == 0 ? "(nothing here)" : "");
      vxk::PrtScrn(vxk::FixedString(kTextWidth, " " + text).view(),
                   static_cast<std::int16_t>(kTop + 1 + line), kTextColumn,
                   exists && index == marked_ ? kMarked : kNormal);
    }
    drawStatus();
    if (mouse_) vxk::MouseVisible(1);
  }

  void drawStatus() {
    std::string help = " \x18\x19 move  Enter choose  Esc leave";
    if (mouse_) help += "  Click: mark, again: choose";
    const std::string where =
        names_.empty() ? std::string()
                       : std::to_string(marked_ + 1) + "/" + std::to_string(names_.size()) + " ";
    vxk::FixedString line(80, help);
    line = vxk::Join({line.view().substr(0, 80 - where.size()), where});
    vxk::PrtScrn(line.view(), 25, 1, kStatus);
  }

  std::optional<std::string> leave(std::optional<std::string> chosen) {
    if (mouse_) vxk::MouseVisible(0);
    return chosen;
  }

  const std::vector<std::string>& names_;
  const std::string& title_;
  const std::int16_t rows_;
  bool mouse_ = false;
  int marked_ = 0;
  int first_ = 0;
};

}  // namespace

std::optional<std::string> PickName(const std::vector<std::string>& names,
                                    const std::string& title) {
  return Picker(names, title).run();
}

std::vector<std::string> ListDirectory(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  // An unreadable folder, or one that changes while it is read, gives what
  // could be read: a picker is no place for an exception.
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (entry->is_directory(error)) name += "/";
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}
