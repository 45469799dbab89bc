#include "demo/page_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vxk::testing {

namespace {

struct FrameGlyphs {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, top, left, bottom, right;
  std::uint8_t leftBracket, rightBracket;
};

// Styles 1 to 5: single, double, double top and bottom, double sides, block.
constexpr std::array<FrameGlyphs, 5> kFrames = {{
    {218, 191, 192, 217, 196, 179, 196, 179, 180, 195},
    {201, 187, 200, 188, 205, 186, 205, 186, 181, 198},
    {213, 184, 212, 190, 205, 179, 205, 179, 181, 198},
    {214, 183, 211, 189, 196, 186, 196, 186, 180, 195},
    {219, 219, 219, 219, 223, 219, 220, 219, 221, 222},
}};

bool Framed(const Window& w) {
  return w.frame >= 1 && w.frame <= 5;
}
const FrameGlyphs& Glyphs(const Window& w) {
  return kFrames[static_cast<std::size_t>(w.frame - 1)];
}

int RoundHalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

std::string Repeat(int count, std::uint8_t c) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(c));
}

// The text set into the frame for the title, or "" when it is not drawn.
std::string TitleText(const Window& w) {
  const int length = static_cast<int>(w.title.size());
  if (length == 0 || length + 4 >= w.width) return {};
  if (w.titlePosition <= 1) return " " + w.title + " ";
  if (!Framed(w)) return w.title;
  const FrameGlyphs& g = Glyphs(w);
  return std::string{static_cast<char>(g.leftBracket), ' '} + w.title +
         std::string{' ', static_cast<char>(g.rightBracket)};
}

int TitleRow(const Window& w) {
  return (w.titlePosition == 0 || w.titlePosition == 2) ? w.row : w.bottom();
}

std::vector<int> Attributes(const Page& page, int row, int column, int length) {
  std::vector<int> attributes;
  for (int i = 0; i < length; ++i) attributes.push_back(page.attrAt(row, column + i));
  return attributes;
}

// A short image fails the test and is read as an empty page, never past
// its end.
platform::PageBytes ImageBytes(std::string_view image) {
  static const platform::TextPage kEmpty{};
  if (image.size() < static_cast<std::size_t>(platform::kPageBytes)) {
    ADD_FAILURE() << "a screen image of " << image.size() << " bytes";
    return kEmpty;
  }
  return platform::PageBytes(reinterpret_cast<const std::uint8_t*>(image.data()),
                             platform::kPageBytes);
}

}  // namespace

Page::Page(std::string_view image) : bytes_(ImageBytes(image)) {}

bool Page::sameAs(const Page& other) const {
  return std::ranges::equal(bytes_, other.bytes_);
}

int CentredColumn(std::string_view text) {
  return RoundHalfEven(40.0 - static_cast<double>(text.size()) / 2.0);
}

void ExpectText(const Page& page, int row, int column, std::string_view text, int attribute) {
  const int length = static_cast<int>(text.size());
  EXPECT_EQ(page.textAt(row, column, length), text) << "at row " << row << ", column " << column;
  EXPECT_EQ(Attributes(page, row, column, length), std::vector<int>(text.size(), attribute))
      << "attributes of \"" << text << "\" at row " << row << ", column " << column;
}

void ExpectCentred(const Page& page, int row, std::string_view text, int attribute) {
  ExpectText(page, row, CentredColumn(text), text, attribute);
}

void ExpectEdge(const Page& page, const Window& w, int row) {
  std::string line;
  if (Framed(w)) {
    const FrameGlyphs& g = Glyphs(w);
    const bool top = row == w.row;
    line = std::string(1, static_cast<char>(top ? g.topLeft : g.bottomLeft)) +
           Repeat(w.width - 2, top ? g.top : g.bottom) +
           static_cast<char>(top ? g.topRight : g.bottomRight);
  } else {
    line = Repeat(w.width, ' ');
  }
  const std::string title = TitleText(w);
  if (!title.empty() && TitleRow(w) == row) {
    // The column as a whole is rounded, halves to even: 20 + 13.5 and 21 + 13.5 both give 34.
    const int at =
        RoundHalfEven(w.column + (w.width - static_cast<int>(title.size())) / 2.0) - w.column;
    line.replace(static_cast<std::size_t>(at), title.size(), title);
  }
  SCOPED_TRACE("edge row " + std::to_string(row) + " of the window at " + std::to_string(w.row) +
               ", " + std::to_string(w.column));
  ExpectText(page, row, w.column, line, w.attribute());
}

void ExpectSides(const Page& page, const Window& w) {
  const std::uint8_t left = Framed(w) ? Glyphs(w).left : ' ';
  const std::uint8_t right = Framed(w) ? Glyphs(w).right : ' ';
  for (int row = w.row + 1; row < w.bottom(); ++row) {
    EXPECT_EQ(page.charAt(row, w.column), left) << "left side, row " << row;
    EXPECT_EQ(page.attrAt(row, w.column), w.attribute()) << "left side, row " << row;
    EXPECT_EQ(page.charAt(row, w.right()), right) << "right side, row " << row;
    EXPECT_EQ(page.attrAt(row, w.right()), w.attribute()) << "right side, row " << row;
  }
}

void ExpectWindow(const Page& page, const Window& w) {
  ExpectEdge(page, w, w.row);
  ExpectSides(page, w);
  ExpectEdge(page, w, w.bottom());
}

void ExpectBlankInside(const Page& page, const Window& w, int from, int to) {
  ExpectBlank(page, from, w.column + 1, to, w.right() - 1, w.attribute());
}

void ExpectShadow(const Page& page, const Window& w, int style, int attribute) {
  const bool leftSide = style == 1 || style == 3;
  const int sideColumn = leftSide ? w.column - 2 : w.column + w.width;
  const int bottomColumn = leftSide ? w.column - 2 : w.column + 2;
  SCOPED_TRACE("shadow of the window at " + std::to_string(w.row) + ", " +
               std::to_string(w.column));
  for (int row = w.row + 1; row <= w.bottom(); ++row) {
    ExpectText(page, row, sideColumn, "\xB1\xB1", attribute);
  }
  ExpectText(page, w.bottom() + 1, bottomColumn, Repeat(w.width, 177), attribute);
}

void ExpectBlank(const Page& page, int top, int left, int bottom, int right, int attribute) {
  for (int row = top; row <= bottom; ++row) {
    ExpectText(page, row, left, Repeat(right - left + 1, ' '), attribute);
  }
}

}  // namespace vxk::testing
