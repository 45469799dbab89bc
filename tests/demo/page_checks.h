#pragma once
// Checks of a screen (the page or a saved screen image) against what the
// windows, texts and attributes of a scene should have put there.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/page_cell.h"
#include "screen/text.h"

namespace vxk::testing {

/// A read-only look at 4000 bytes of screen: the page or a screen slot. A
/// cell off the page throws std::out_of_range.
class Page {
 public:
  explicit Page(const platform::TextPage& page) : bytes_(page) {}
  explicit Page(const screen::FixedString& image) : Page(image.view()) {}
  explicit Page(std::string_view image);

  std::uint8_t charAt(int row, int column) const {
    return platform::CellOnPage(bytes_, row, column).character;
  }
  std::uint8_t attrAt(int row, int column) const {
    return platform::CellOnPage(bytes_, row, column).attribute;
  }
  std::string textAt(int row, int column, int length) const {
    return platform::TextOnPage(bytes_, row, column, length);
  }
  /// Cells equal between the two screens in the rows and columns given.
  bool sameAs(const Page& other) const;

 private:
  platform::PageBytes bytes_;
};

/// A window as the scenes draw it, with the arguments in their usual order.
struct Window {
  int row, column, height, width, foreground, background, frame;
  std::string title = "";
  int titlePosition = 0;

  int bottom() const { return row + height - 1; }
  int right() const { return column + width - 1; }
  std::uint8_t attribute() const {
    return static_cast<std::uint8_t>((background & 7) * 16 + foreground);
  }
};

/// `text` written at (row, column), every cell in `attribute`.
void ExpectText(const Page& page, int row, int column, std::string_view text, int attribute);
/// `text` at the column that centres it on 80 columns (halves to even).
void ExpectCentred(const Page& page, int row, std::string_view text, int attribute);
int CentredColumn(std::string_view text);

/// One edge of the window (its top or bottom row), with its title when the
/// title stands on that row.
void ExpectEdge(const Page& page, const Window& w, int row);
/// The left and right columns of the window between its top and bottom rows.
void ExpectSides(const Page& page, const Window& w);
/// Both edges and both sides: a window that nothing covers at its border.
void ExpectWindow(const Page& page, const Window& w);
/// Rows `from` to `to` of the window's inside are blank in its attribute.
void ExpectBlankInside(const Page& page, const Window& w, int from, int to);
/// The shade strips of shadow `style` 1 to 4, in `attribute`.
void ExpectShadow(const Page& page, const Window& w, int style, int attribute);

/// Every cell in the rectangle is a blank in `attribute`.
void ExpectBlank(const Page& page, int top, int left, int bottom, int right, int attribute);

}  // namespace vxk::testing
