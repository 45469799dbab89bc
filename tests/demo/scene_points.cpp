#include "demo/scene_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "demo/demo_state.h"
#include "demo/demo_texts.h"

namespace vxk::testing {

namespace {

std::string Item(int item) {
  return std::string(demo::DemoText(item));
}

Page Slot(int k) {
  return Page(demo::State().screenSlots[static_cast<std::size_t>(k)]);
}

// The cascade of frame styles, in the order drawn; slot k holds windows 1 to k + 1.
const std::array<Window, 9> kCascade = {{
    {2, 6, 10, 20, 14, 1, 0, "Window", 2},
    {5, 12, 10, 20, 13, 2, 1, "Window", 2},
    {8, 18, 10, 20, 12, 3, 2, "Window", 2},
    {11, 24, 10, 20, 11, 4, 3, "Window", 2},
    {14, 30, 10, 20, 10, 5, 4, "Window", 2},
    {11, 36, 10, 20, 14, 6, 5, "Vexkit", 3},
    {8, 42, 10, 20, 13, 7, 1, "Vexkit", 3},
    {5, 48, 10, 20, 12, 8, 2, "Vexkit", 3},
    {2, 54, 10, 20, 11, 9, 3, "Vexkit", 3},
}};

void ExpectPromptLine(const Page& page, const PathChoice& path) {
  ExpectText(page, 25, path.promptColumn, path.prompt, 10);
}

void ExpectCascadeSlot(int k) {
  SCOPED_TRACE("slot " + std::to_string(k));
  const Page slot = Slot(k);
  ExpectWindow(slot, kCascade[static_cast<std::size_t>(k)]);
  // Each later window starts six columns further right, so the top-left
  // corner of every earlier one stays in view.
  for (int j = 0; j < k; ++j) {
    const Window& w = kCascade[static_cast<std::size_t>(j)];
    EXPECT_EQ(slot.attrAt(w.row, w.column), w.attribute()) << "window " << j + 1;
  }
  if (k < 8) {
    const Window& next = kCascade[static_cast<std::size_t>(k + 1)];
    EXPECT_EQ(slot.attrAt(next.bottom(), next.right()), 0)
        << "window " << k + 2 << " is not yet drawn";
  }
  ExpectBlank(slot, 25, 1, 25, 80, 0);
}

void ExpectNineWindows(const Page& page, const PathChoice& path) {
  const Window& last = kCascade[8];
  ExpectWindow(page, last);
  // Without a frame window 1 is a filled block; its title stands bare.
  ExpectEdge(page, kCascade[0], 2);
  EXPECT_EQ(page.textAt(2, 13, 6), "Window");
  for (int row = 3; row <= 9; ++row) ExpectText(page, row, 56, Item(18 + row), 31);
  ExpectPromptLine(page, path);
  for (int k = 0; k <= 8; ++k) ExpectCascadeSlot(k);
  ExpectBlankInside(Slot(8), last, 3, 10);
}

ViewerScript::Ready ShowsSlot(int k) {
  return [k](const Page& page) { return page.sameAs(Slot(k)); };
}

}  // namespace

PathChoice KeyPath() {
  return {std::string(demo::kKeyPrompt), 28, Press(' ')};
}
PathChoice MousePath() {
  return {std::string(demo::kMousePrompt), 26, Click(1)};
}

void ExpectSameScreen(const Page& page, const Page& other, std::initializer_list<Rect> except) {
  int differences = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool excepted = std::any_of(except.begin(), except.end(), [&](const Rect& r) {
        return row >= r.top && row <= r.bottom && column >= r.left && column <= r.right;
      });
      if (excepted) continue;
      if (page.charAt(row, column) != other.charAt(row, column) ||
          page.attrAt(row, column) != other.attrAt(row, column)) {
        if (++differences <= 5)
          ADD_FAILURE() << "the screens differ at row " << row << ", column " << column;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

void ExpectWelcomeScreen(const Page& page) {
  const Window title{2, 6, 23, 69, 14, 6, 5, "Vexkit Demo", 2};
  ExpectEdge(page, title, 2);
  ExpectSides(page, title);
  ExpectText(page, 24, 6, "\xDB" + std::string(18, '\xDC'), 110);
  ExpectText(page, 24, 25, "\xDD " + std::string(demo::kNoticeText) + " \xDE", 110);
  ExpectText(page, 24, 56, std::string(18, '\xDC') + "\xDB", 110);

  const Window welcome{5, 13, 16, 55, 15, 0, 5, std::string(demo::kKeyPrompt), 3};
  ExpectWindow(page, welcome);
  ExpectShadow(page, welcome, 3, 0x60);  // black shade on the title window's brown
  for (int row = 7; row <= 16; ++row) ExpectCentred(page, row, Item(row - 6), row <= 9 ? 12 : 14);
  ExpectText(page, 8, 30, Item(2), 12);
  ExpectText(page, 11, 19, Item(5), 14);
  ExpectText(page, 18, 19, Item(11), 10);
  ExpectBlankInside(page, welcome, 17, 17);
  ExpectBlankInside(page, welcome, 19, 19);
}

void AddFrameStylesPoints(ViewerScript& viewer, const PathChoice& path) {
  viewer.at(
      "frame styles announced", 20, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        const Window w{8, 14, 9, 53, 13, 0, 5, path.prompt, 3};
        ExpectWindow(page, w);
        ExpectShadow(page, w, 3, 0x10);
        for (int row = 11; row <= 13; ++row) ExpectCentred(page, row, Item(row + 7), 15);
        ExpectBlank(page, 1, 1, 7, 80, 0x10);
      },
      path.next);

  viewer.at(
      "nine windows", 27, AnyScreen,
      [path](platform::Machine& m) { ExpectNineWindows(Page(m.page()), path); }, path.next);

  viewer.at(
      "fast recall announced", 30, AnyScreen,
      [](platform::Machine& m) {
        const Page page(m.page());
        ExpectWindow(page, {9, 12, 7, 56, 15, 0, 5});
        for (int row = 11; row <= 13; ++row) ExpectText(page, row, 18, Item(row + 17), 10);
      },
      path.next);

  viewer.at("fast", 30, Shows(5, 11, "*  Fast  *"), [](platform::Machine& m) {
    const Page page(m.page());
    for (int row = 5; row <= 7; ++row) ExpectText(page, row, 11, "*  Fast  *", 16);
    ExpectSameScreen(page, Slot(0), {{5, 11, 7, 20}});
  });

  viewer.at(
      "pauses announced", 32, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        const Window w{10, 12, 7, 56, 15, 0, 5, path.prompt, 3};
        ExpectWindow(page, w);
        ExpectCentred(page, 12, Item(31), 10);
        ExpectCentred(page, 13, Item(32), 10);
      },
      path.next);

  for (int k = 1; k <= 8; ++k) viewer.at("slot " + std::to_string(k), 32, ShowsSlot(k), nullptr);
  viewer.at("three seconds", 32, Shows(5, 58, "Now a three"), [](platform::Machine& m) {
    const Page page(m.page());
    ExpectText(page, 5, 58, "Now a three", 31);
    ExpectText(page, 7, 58, "second delay", 31);
    ExpectSameScreen(page, Slot(8), {{5, 58, 5, 68}, {7, 58, 7, 69}});
  });
  for (int k = 8; k >= 0; --k)
    viewer.at("back to slot " + std::to_string(k), 32, ShowsSlot(k), nullptr);

  viewer.at(
      "shadow styles announced", 32, Shows(5, 11, "*  Next  *"),
      [path](platform::Machine& m) {
        const Page page(m.page());
        ExpectWindow(page, {2, 6, 10, 20, 4, 7, 5, "Vexkit", 2});
        ExpectText(page, 5, 11, "*  Next  *", 112);
        ExpectText(page, 7, 10, "Shadow Styles", 112);
        ExpectPromptLine(page, path);
        ExpectSameScreen(page, Slot(0), {{2, 6, 11, 25}, {25, 1, 25, 80}});
      },
      path.next);
}

void AddShadowStylesPoints(ViewerScript& viewer, const PathChoice& path) {
  viewer.at(
      "shadow styles", 45, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        ExpectWindow(page, {1, 1, 25, 80, 9, 3, 5, path.prompt, 3});
        ExpectWindow(page, {2, 21, 3, 38, 0, 7, 1});
        ExpectText(page, 3, 26, Item(33), 117);
        ExpectBlank(page, 6, 41, 6, 75, 0x11);  // the blue ground, above the right-hand windows
        ExpectBlank(page, 15, 41, 15, 75, 0x11);

        struct Shadowed {
          Window window;
          int style, shadowAttribute, firstItem;
        };
        const std::array<Shadowed, 4> windows = {{
            {{7, 8, 7, 30, 14, 1, 1}, 1, 0x00, 34},
            {{7, 43, 7, 30, 14, 2, 2}, 2, 0x00, 37},
            {{16, 8, 7, 30, 14, 4, 4}, 3, 0x30, 40},   // tinted by the cyan screen
            {{16, 43, 7, 30, 14, 5, 5}, 4, 0x10, 43},  // tinted by the blue ground
        }};
        for (const Shadowed& s : windows) {
          ExpectWindow(page, s.window);
          ExpectShadow(page, s.window, s.style, s.shadowAttribute);
          for (int i = 0; i < 3; ++i) {
            ExpectText(page, s.window.row + 2 + i, s.window.column + 5, Item(s.firstItem + i),
                       s.window.background * 16);
          }
        }
        ExpectSameScreen(page, Slot(0));
      },
      path.next);

  viewer.at(
      "summary", 50, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        ExpectWindow(page, {8, 9, 10, 62, 14, 0, 5, path.prompt, 3});
        const std::array<int, 5> columns = {15, 15, 40, 18, 18};
        for (int i = 0; i < 5; ++i) {
          ExpectText(page, 10 + i, columns[static_cast<std::size_t>(i)], Item(46 + i),
                     i < 2 ? 15 : 10);
        }
      },
      path.next);

  viewer.at(
      "menu announced", 52, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        ExpectWindow(page, {11, 12, 6, 57, 11, 0, 5, path.prompt, 3});
        ExpectText(page, 13, 18, Item(51), 15);
        ExpectText(page, 14, 18, Item(52), 15);
        ExpectSameScreen(page, Slot(0), {{11, 12, 16, 68}});
      },
      path.next);
}

void ExpectQuestionScreen(const Page& page) {
  const Window question{7, 16, 12, 49, 12, 0, 1};
  ExpectWindow(page, question);
  // The welcome window's title gives way to plain edge while the question is asked.
  ExpectText(page, 20, 26, std::string(29, '\xDC'), 15);
  for (int row = 9; row <= 14; ++row) {
    if (row != 10) ExpectCentred(page, row, Item(row + 3), 14);
  }
  ExpectText(page, 13, 40, " ", 14);
  ExpectText(page, 10, 20, "mouse driver, version no. ", 14);
  ExpectText(page, 10, 46, "10.00", 10);  // the driver's version, in the run of blanks
  ExpectText(page, 10, 51, ".  Do  you", 14);
  ExpectBlankInside(page, question, 15, 17);
}

std::string MenuItem(std::string_view text) {
  std::string item(text);
  item.resize(19, ' ');
  return item;
}

void AddKeyMenuPoints(ViewerScript& viewer) {
  constexpr std::uint8_t kUp = 72;
  viewer.at(
      "menu", 52, Shows(17, 32, "\xDD  Vexkit Menu  \xDE"),
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 10, 31, MenuItem(" Load a File"), 107);
      },
      PressExtended(kUp));
  viewer.at(
      "menu, last item", 52, [](const Page& p) { return p.attrAt(13, 31) == 107; },
      [](platform::Machine& m) {
        ExpectText(Page(m.page()), 13, 31, MenuItem(" Exit Program"), 107);
        ExpectText(Page(m.page()), 10, 31, MenuItem(" Load a File"), 11);
      },
      Press('\r'));
}

void AddMouseAnnouncementPoint(ViewerScript& viewer, const PathChoice& path) {
  viewer.at(
      "mouse services announced", 54, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        const Window w{9, 12, 7, 57, 13, 0, 5, path.prompt, 3};
        ExpectWindow(page, w);
        ExpectShadow(page, w, 3, 0x10);
        ExpectText(page, 11, 18, Item(53), 15);
        ExpectText(page, 12, 18, Item(54), 15);
        ExpectBlank(page, 1, 1, 8, 80, 0x11);  // nothing of the menu is left
        ExpectBlank(page, 17, 1, 25, 80, 0x11);
      },
      path.next);
}

void ExpectMouseServicesScreen(const Page& page) {
  const Window frame{1, 1, 25, 80, 14, 1, 5, "Vexkit", 2};
  ExpectEdge(page, frame, 1);
  ExpectSides(page, frame);
  ExpectWindow(page, {2, 31, 3, 20, 15, 1, 1});
  ExpectText(page, 3, 34, "Mouse Services", 31);
  ExpectWindow(page, {5, 5, 10, 35, 12, 0, 5, "Mouse State #1", 2});
  ExpectWindow(page, {7, 14, 3, 18, 12, 0, 1});
  const Window second{5, 42, 10, 35, 12, 0, 5, "Mouse State #2", 2};
  ExpectEdge(page, second, 5);
  ExpectSides(page, second);
  const Window instructions{16, 7, 6, 68, 3, 7, 5};
  ExpectEdge(page, instructions, 16);
  ExpectSides(page, instructions);
  for (int row = 17; row <= 20; ++row) ExpectText(page, row, 10, Item(row + 38), 112);
  for (int row = 17; row <= 22; ++row) ExpectText(page, row, 5, "\xB1\xB1", 0x10);
}

void ExpectMouseServicesSlot(const Page& slot) {
  SCOPED_TRACE("slot 0");
  ExpectMouseServicesScreen(slot);
  ExpectEdge(slot, {1, 1, 25, 80, 14, 1, 5, "Vexkit", 2}, 25);
  ExpectEdge(slot, {5, 42, 10, 35, 12, 0, 5, "Mouse State #2", 2}, 14);
  const Window instructions{16, 7, 6, 68, 3, 7, 5};
  ExpectEdge(slot, instructions, 21);
  ExpectShadow(slot, instructions, 3, 0x10);
  ExpectBlankInside(slot, {7, 14, 3, 18, 12, 0, 1}, 8, 8);
}

void ExpectRoutineList(const Page& page, const PathChoice& path) {
  ExpectWindow(page, {8, 12, 11, 56, 6, 0, 5, path.prompt, 3});
  for (int row = 10; row <= 16; ++row)
    ExpectCentred(page, row, Item(row + 51), row <= 11 ? 15 : 10);
  ExpectText(page, 10, 18, Item(61), 15);
  ExpectText(page, 13, 16, Item(64), 10);
}

void AddClosingPoint(ViewerScript& viewer, const PathChoice& path) {
  viewer.at(
      "closing", 81, AnyScreen,
      [path](platform::Machine& m) {
        const Page page(m.page());
        const Window frame{1, 1, 25, 80, 15, 4, 5, "Vexkit Demo", 2};
        ExpectEdge(page, frame, 1);
        ExpectSides(page, frame);
        ExpectText(page, 25, 1, "\xDB" + std::string(23, '\xDC'), 79);
        ExpectText(page, 25, 25, "\xDD " + std::string(demo::kNoticeText) + " \xDE", 79);
        ExpectText(page, 25, 56, std::string(24, '\xDC') + "\xDB", 79);
        ExpectWindow(page, {3, 6, 21, 69, 15, 0, 5});
        ExpectText(page, 5, 24, Item(68), 12);
        for (int row = 7; row <= 19; ++row) {
          const int item = row + 62;
          ExpectText(page, row, item == 79 ? 40 : 13, Item(item), 14);
        }
        ExpectText(page, 21, path.promptColumn, path.prompt, 10);
      },
      path.next);
}

void ExpectBlankedScreen(const Page& page) {
  ExpectBlank(page, 1, 1, 25, 80, 0x07);
}

std::uint64_t Gap(const ViewerScript& viewer, const std::string& from, const std::string& to) {
  const auto& names = viewer.reached();
  const auto a = std::find(names.begin(), names.end(), from);
  const auto b = std::find(names.begin(), names.end(), to);
  if (a == names.end() || b == names.end()) {
    ADD_FAILURE() << "the points " << from << " and " << to << " were not both reached";
    return 0;
  }
  return viewer.reachedAt()[static_cast<std::size_t>(b - names.begin())] -
         viewer.reachedAt()[static_cast<std::size_t>(a - names.begin())];
}

}  // namespace vxk::testing
