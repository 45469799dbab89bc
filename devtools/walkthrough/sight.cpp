#include "walkthrough/sight.h"

#include <initializer_list>
#include <string_view>

#include "platform/cp437.h"
#include "platform/page_cell.h"

namespace vxk::walkthrough {

namespace {

bool PageShows(const platform::TextPage& page, const Sight::Text& t) {
  for (std::size_t i = 0; i < t.text.size(); ++i) {
    const int column = t.column + static_cast<int>(i);
    if (platform::CellAt(page, t.row, column).character != static_cast<std::uint8_t>(t.text[i]))
      return false;
  }
  return true;
}

std::string Place(int row, int column) {
  std::string place = "row ";
  place += std::to_string(row);
  place += ", column ";
  place += std::to_string(column);
  return place;
}

}  // namespace

Sight AnyScreen() {
  return {};
}

Sight Shows(int row, int column, std::string text) {
  platform::RequireOnPage(row, column, static_cast<int>(text.size()));
  Sight sight;
  sight.shown.push_back({row, column, std::move(text)});
  return sight;
}

Sight Lacks(int row, int column, std::string text) {
  platform::RequireOnPage(row, column, static_cast<int>(text.size()));
  Sight sight;
  sight.gone.push_back({row, column, std::move(text)});
  return sight;
}

Sight Attribute(int row, int column, int attribute) {
  platform::RequireOnPage(row, column);
  Sight sight;
  sight.colours.push_back({row, column, attribute});
  return sight;
}

Sight CursorShown(bool shown) {
  Sight sight;
  sight.cursorShown = shown;
  return sight;
}

Sight operator+(Sight a, const Sight& b) {
  a.shown.insert(a.shown.end(), b.shown.begin(), b.shown.end());
  a.gone.insert(a.gone.end(), b.gone.begin(), b.gone.end());
  a.colours.insert(a.colours.end(), b.colours.begin(), b.colours.end());
  if (b.cursorShown) a.cursorShown = b.cursorShown;
  return a;
}

bool Sees(const Sight& sight, const platform::Machine& machine) {
  const platform::TextPage& page = machine.page();
  for (const auto& t : sight.shown)
    if (!PageShows(page, t)) return false;
  for (const auto& t : sight.gone)
    if (PageShows(page, t)) return false;
  for (const auto& c : sight.colours)
    if (platform::CellAt(page, c.row, c.column).attribute != c.attribute) return false;
  if (sight.cursorShown) {
    const bool shown = machine.mousePresent() && machine.mouseDriver().overlay().visible;
    if (shown != *sight.cursorShown) return false;
  }
  return true;
}

std::string Describe(const Sight& sight) {
  // Appended piece by piece: GCC 12 at -O3 takes some sums of a literal and
  // a string for overlapping copies (-Wrestrict).
  std::string parts;
  const auto add = [&parts](std::initializer_list<std::string_view> pieces) {
    if (!parts.empty()) parts += "; ";
    for (const std::string_view piece : pieces) parts += piece;
  };
  for (const auto& t : sight.shown)
    add({"\"", platform::Cp437ToUtf8(t.text), "\" at ", Place(t.row, t.column)});
  for (const auto& t : sight.gone)
    add({"no \"", platform::Cp437ToUtf8(t.text), "\" at ", Place(t.row, t.column)});
  for (const auto& c : sight.colours)
    add({"attribute ", std::to_string(c.attribute), " at ", Place(c.row, c.column)});
  if (sight.cursorShown) add({*sight.cursorShown ? "the mouse cursor" : "no mouse cursor"});
  return parts.empty() ? "any screen" : parts;
}

std::string ScreenText(const platform::TextPage& page) {
  std::string text;
  for (int row = 1; row <= platform::kRows; ++row) {
    for (int column = 1; column <= platform::kColumns; ++column) {
      text += platform::Cp437Utf8(platform::CellAt(page, row, column).character);
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace vxk::walkthrough
