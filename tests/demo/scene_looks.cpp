#include "demo/scene_looks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "demo/demo_state.h"
#include "demo/demo_texts.h"

namespace vxk::testing {

std::string DemoItem(int item) {
  return std::string(demo::DemoText(item));
}

Page SlotPage(int k) {
  return Page(demo::State().screenSlots[static_cast<std::size_t>(k)]);
}

void ExpectPromptLine(const Page& page, const PathChoice& path) {
  ExpectText(page, 25, path.promptColumn, path.prompt, 10);
}

PathChoice KeyPath() {
  return {std::string(demo::kKeyPrompt), 28};
}
PathChoice MousePath() {
  return {std::string(demo::kMousePrompt), 26};
}

Looks SceneLooks(walkthrough::Path path) {
  const bool mouseInUse = path == walkthrough::Path::WithMouse;
  const PathChoice choice = mouseInUse ? MousePath() : KeyPath();
  Looks looks;
  AddFrameStylesLooks(looks, choice);
  AddShadowStylesLooks(looks, choice);
  if (!mouseInUse) AddKeyMenuLooks(looks);
  AddMouseServicesLooks(looks, choice, mouseInUse);
  AddClosingLook(looks, choice);
  return looks;
}

namespace {
bool InAny(const auto& rects, int row, int column) {
  return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
    return row >= r.top && row <= r.bottom && column >= r.left && column <= r.right;
  });
}
}  // namespace

void ExpectSameScreen(const Page& page, const Page& other, std::initializer_list<Rect> except) {
  int differences = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (InAny(except, row, column)) continue;
      if (page.charAt(row, column) != other.charAt(row, column) ||
          page.attrAt(row, column) != other.attrAt(row, column)) {
        if (++differences <= 5)
          ADD_FAILURE() << "the screens differ at row " << row << ", column " << column;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

void ExpectBlankAround(const Page& page, const Rect& region, const std::vector<Rect>& covered,
                       int attribute) {
  int differences = 0;
  for (int row = region.top; row <= region.bottom; ++row) {
    for (int column = region.left; column <= region.right; ++column) {
      if (InAny(covered, row, column)) continue;
      if (page.charAt(row, column) != ' ' || page.attrAt(row, column) != attribute) {
        if (++differences <= 5)
          ADD_FAILURE() << "not a blank in attribute " << attribute << " at row " << row
                        << ", column " << column;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

void ExpectNoticeWindow(const Page& page, const Window& w) {
  ExpectEdge(page, w, w.row);
  ExpectSides(page, w);
  // Built up in place: GCC 12 at -O3 (the mingw build) takes some sums of a
  // literal and a string for overlapping copies.
  std::string notice = "\xDD ";
  notice += demo::kNoticeText;
  notice += " \xDE";
  const int at = 25;  // where both windows that carry it set it
  const int after = at + static_cast<int>(notice.size());
  std::string left(static_cast<std::size_t>(at - w.column), '\xDC');
  left.front() = '\xDB';
  std::string right(static_cast<std::size_t>(w.right() - after + 1), '\xDC');
  right.back() = '\xDB';
  ExpectText(page, w.bottom(), w.column, left, w.attribute());
  ExpectText(page, w.bottom(), at, notice, w.attribute());
  ExpectText(page, w.bottom(), after, right, w.attribute());
}

void ExpectWelcomeScreen(const Page& page) {
  ExpectNoticeWindow(page, {2, 6, 23, 69, 14, 6, 5, "Vexkit Demo", 2});

  const Window welcome{5, 13, 16, 55, 15, 0, 5, std::string(demo::kKeyPrompt), 3};
  ExpectWindow(page, welcome);
  ExpectShadow(page, welcome, 3, 0x60);  // black shade on the title window's brown
  for (int row = 7; row <= 16; ++row)
    ExpectCentred(page, row, DemoItem(row - 6), row <= 9 ? 12 : 14);
  ExpectText(page, 8, 30, DemoItem(2), 12);
  ExpectText(page, 11, 19, DemoItem(5), 14);
  ExpectText(page, 18, 19, DemoItem(11), 10);
  ExpectBlankInside(page, welcome, 17, 17);
  ExpectBlankInside(page, welcome, 19, 19);
}
void ExpectQuestionScreen(const Page& page) {
  const Window question{7, 16, 12, 49, 12, 0, 1};
  ExpectWindow(page, question);
  // The welcome window's title gives way to plain edge while the question is asked.
  ExpectText(page, 20, 26, std::string(29, '\xDC'), 15);
  for (int row = 9; row <= 14; ++row) {
    if (row != 10) ExpectCentred(page, row, DemoItem(row + 3), 14);
  }
  ExpectText(page, 13, 40, " ", 14);
  ExpectText(page, 10, 20, "mouse driver, version no. ", 14);
  ExpectText(page, 10, 46, "10.00", 10);  // the driver's version, in the run of blanks
  ExpectText(page, 10, 51, ".  Do  you", 14);
  ExpectBlankInside(page, question, 15, 17);
  // Around it the welcome screen as saved, its title given way to plain edge.
  ExpectSameScreen(page, SlotPage(0), {{7, 16, 18, 64}, {20, 26, 20, 54}});
}

std::string MenuItem(std::string_view text) {
  std::string item(text);
  item.resize(19, ' ');
  return item;
}

void AddKeyMenuLooks(Looks& looks) {
  looks["menu"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 10, 31, MenuItem(" Load a File"), 107);
  };
  // Up from the first item wraps to the last.
  looks["menu-last-item"] = [](platform::Machine& m) {
    ExpectText(Page(m.page()), 13, 31, MenuItem(" Exit Program"), 107);
    ExpectText(Page(m.page()), 10, 31, MenuItem(" Load a File"), 11);
  };
}
void ExpectScriptEnded(const HeadlessPc& pc, int status) {
  EXPECT_EQ(status, 0);
  EXPECT_EQ(demo::TextsRead(), 81);
  EXPECT_TRUE(pc.host.scriptDone()) << pc.host.stepsLeft() << " steps of the viewer left";
  ExpectBlank(Page(pc.machine.page()), 1, 1, 25, 80, 0x07);
}

}  // namespace vxk::testing
