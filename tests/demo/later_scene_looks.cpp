// The looks of the scenes after the frame styles: shadow styles, summary,
// the mouse services screens and the closing screen.

#include <gtest/gtest.h>

#include <array>

#include "demo/demo_state.h"
#include "demo/scene_looks.h"

namespace vxk::testing {

void AddShadowStylesLooks(Looks& looks, const PathChoice& path) {
  looks["shadow-styles"] = [path](platform::Machine& m) {
    const Page page(m.page());
    ExpectWindow(page, {1, 1, 25, 80, 9, 3, 5, path.prompt, 3});
    ExpectWindow(page, {2, 21, 3, 38, 0, 7, 1});
    ExpectText(page, 3, 26, DemoItem(33), 117);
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
        ExpectText(page, s.window.row + 2 + i, s.window.column + 5, DemoItem(s.firstItem + i),
                   s.window.background * 16);
      }
    }
    // The cyan inside of the whole-screen window and the blue ground on
    // the right hold nothing but the heading box, the windows and their shadows.
    ExpectBlankAround(page, {2, 2, 24, 79},
                      {{2, 21, 4, 58},
                       {6, 41, 23, 75},
                       {7, 8, 13, 37},  // window 1, its shadow on the left and below
                       {8, 6, 13, 7},
                       {14, 6, 14, 35},
                       {16, 8, 22, 37},  // window 3, the same
                       {17, 6, 22, 7},
                       {23, 6, 23, 35}},
                      0x39);
    ExpectBlankAround(page, {6, 41, 23, 75},
                      {{7, 43, 13, 72},  // window 2, its shadow on the right and below
                       {8, 73, 13, 74},
                       {14, 45, 14, 74},
                       {16, 43, 22, 72},  // window 4, the same
                       {17, 73, 22, 74},
                       {23, 45, 23, 74}},
                      0x11);
    ExpectSameScreen(page, SlotPage(0));
  };

  looks["summary"] = [path](platform::Machine& m) {
    const Page page(m.page());
    ExpectWindow(page, {8, 9, 10, 62, 14, 0, 5, path.prompt, 3});
    const std::array<int, 5> columns = {15, 15, 40, 18, 18};
    for (int i = 0; i < 5; ++i) {
      ExpectText(page, 10 + i, columns[static_cast<std::size_t>(i)], DemoItem(46 + i),
                 i < 2 ? 15 : 10);
    }
    ExpectSameScreen(page, SlotPage(0), {{8, 9, 17, 70}});
  };

  looks["menu-announced"] = [path](platform::Machine& m) {
    const Page page(m.page());
    ExpectWindow(page, {11, 12, 6, 57, 11, 0, 5, path.prompt, 3});
    ExpectText(page, 13, 18, DemoItem(51), 15);
    ExpectText(page, 14, 18, DemoItem(52), 15);
    ExpectSameScreen(page, SlotPage(0), {{11, 12, 16, 68}});
  };
}
namespace {
void AddMouseAnnouncementLook(Looks& looks, const PathChoice& path) {
  looks["mouse-services-announced"] = [path](platform::Machine& m) {
    const Page page(m.page());
    const Window w{9, 12, 7, 57, 13, 0, 5, path.prompt, 3};
    ExpectWindow(page, w);
    ExpectShadow(page, w, 3, 0x10);
    ExpectText(page, 11, 18, DemoItem(53), 15);
    ExpectText(page, 12, 18, DemoItem(54), 15);
    ExpectBlank(page, 1, 1, 8, 80, 0x11);  // nothing of the menu is left
    ExpectBlank(page, 17, 1, 25, 80, 0x11);
  };
}

}  // namespace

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
  for (int row = 17; row <= 20; ++row) ExpectText(page, row, 10, DemoItem(row + 38), 112);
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
  // Nothing else on the blue inside of the whole-screen window, in the two
  // state windows or around the instructions.
  ExpectBlankAround(slot, {2, 2, 24, 79},
                    {{2, 31, 4, 50},
                     {5, 5, 14, 39},
                     {5, 42, 14, 76},
                     {16, 7, 21, 74},  // the instructions, their shadow on the left and below
                     {17, 5, 21, 6},
                     {22, 5, 22, 72}},
                    0x1E);
  ExpectBlankAround(slot, {6, 6, 13, 38}, {{7, 14, 9, 31}}, 0x0C);
  ExpectBlankInside(slot, {5, 42, 10, 35, 12, 0, 5}, 6, 13);
  ExpectBlankAround(slot, {17, 8, 20, 73}, {{17, 10, 20, 70}}, 0x73);
}

void ExpectRoutineList(const Page& page, const PathChoice& path) {
  ExpectWindow(page, {8, 12, 11, 56, 6, 0, 5, path.prompt, 3});
  for (int row = 10; row <= 16; ++row)
    ExpectCentred(page, row, DemoItem(row + 51), row <= 11 ? 15 : 10);
  ExpectText(page, 10, 18, DemoItem(61), 15);
  ExpectText(page, 13, 16, DemoItem(64), 10);
}

namespace {
void AddApologyLooks(Looks& looks, const PathChoice& path) {
  looks["mouse-apology"] = [](platform::Machine& m) {
    const Page page(m.page());
    ExpectMouseServicesScreen(page);
    ExpectMouseServicesSlot(SlotPage(0));
    ExpectText(page, 8, 18, "Black Hole", 12);
    ExpectWindow(page, {21, 7, 4, 68, 12, 0, 1, "Press any key to continue", 3});
    ExpectCentred(page, 22, DemoItem(59), 14);
    ExpectCentred(page, 23, DemoItem(60), 14);
    // The driver line belongs to the play alone, even with a driver present.
    ExpectText(page, 25, 1, "\xDB" + std::string(78, '\xDC') + "\xDB", 30);
  };
  looks["mouse-routines"] = [path](platform::Machine& m) {
    const Page page(m.page());
    ExpectRoutineList(page, path);
    // The apology is gone: the rest is the saved Mouse Services screen.
    ExpectSameScreen(page, SlotPage(0), {{8, 12, 18, 67}});
  };
}

}  // namespace

void AddMouseServicesLooks(Looks& looks, const PathChoice& path, bool mouseInUse) {
  AddMouseAnnouncementLook(looks, path);
  if (mouseInUse) {
    looks["mouse-routines"] = [path](platform::Machine& m) {
      ExpectRoutineList(Page(m.page()), path);
    };
  } else {
    AddApologyLooks(looks, path);
  }
}

void AddClosingLook(Looks& looks, const PathChoice& path) {
  looks["closing"] = [path](platform::Machine& m) {
    const Page page(m.page());
    ExpectNoticeWindow(page, {1, 1, 25, 80, 15, 4, 5, "Vexkit Demo", 2});
    ExpectWindow(page, {3, 6, 21, 69, 15, 0, 5});
    ExpectText(page, 5, 24, DemoItem(68), 12);
    for (int row = 7; row <= 19; ++row) {
      const int item = row + 62;
      ExpectText(page, row, item == 79 ? 40 : 13, DemoItem(item), 14);
    }
    ExpectText(page, 21, path.promptColumn, path.prompt, 10);
    ExpectBlankAround(page, {2, 2, 24, 79}, {{3, 6, 23, 74}}, 0x4F);
    const int promptEnd = path.promptColumn + static_cast<int>(path.prompt.size()) - 1;
    ExpectBlankAround(page, {4, 7, 22, 73},
                      {{5, 24, 5, 55}, {7, 13, 19, 66}, {21, path.promptColumn, 21, promptEnd}},
                      0x0F);
  };
}
}  // namespace vxk::testing
