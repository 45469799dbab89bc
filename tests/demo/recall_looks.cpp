// The looks of the frame styles scene: the nine windows, their slots and
// the screens recalled fast and with pauses.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "demo/scene_looks.h"

namespace vxk::testing {

namespace {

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

void ExpectCascadeSlot(int k) {
  SCOPED_TRACE("slot " + std::to_string(k));
  const Page slot = SlotPage(k);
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
  // Around the windows the black screen: no shadow, no text.
  std::vector<Rect> windows;
  for (int j = 0; j <= k; ++j) {
    const Window& w = kCascade[static_cast<std::size_t>(j)];
    windows.push_back({w.row, w.column, w.bottom(), w.right()});
  }
  ExpectBlankAround(slot, {1, 1, 25, 80}, windows, 0);
}

void ExpectNineWindows(const Page& page, const PathChoice& path) {
  const Window& last = kCascade[8];
  ExpectWindow(page, last);
  // Without a frame window 1 is a filled block; its title stands bare.
  ExpectEdge(page, kCascade[0], 2);
  EXPECT_EQ(page.textAt(2, 13, 6), "Window");
  for (int row = 3; row <= 9; ++row) ExpectText(page, row, 56, DemoItem(18 + row), 31);
  ExpectPromptLine(page, path);
  for (int k = 0; k <= 8; ++k) ExpectCascadeSlot(k);
  ExpectBlankInside(SlotPage(8), last, 3, 10);
}

// A recalled screen is the slot exactly.
void ExpectSlot(platform::Machine& m, int k) {
  EXPECT_TRUE(Page(m.page()).sameAs(SlotPage(k))) << "the screen is slot " << k;
}
}  // namespace

void AddFrameStylesLooks(Looks& looks, const PathChoice& path) {
  // Each announcement window lies over the screen before it, without a shadow.
  auto before = std::make_shared<platform::TextPage>();
  looks["frame-styles-announced"] = [path](platform::Machine& m) {
    const Page page(m.page());
    const Window w{8, 14, 9, 53, 13, 0, 5, path.prompt, 3};
    ExpectWindow(page, w);
    ExpectShadow(page, w, 3, 0x10);
    for (int row = 11; row <= 13; ++row) ExpectCentred(page, row, DemoItem(row + 7), 15);
    ExpectBlank(page, 1, 1, 7, 80, 0x10);
  };
  looks["frame-styles"] = [path, before](platform::Machine& m) {
    ExpectNineWindows(Page(m.page()), path);
    *before = m.page();
  };
  looks["fast-recall-announced"] = [before](platform::Machine& m) {
    const Page page(m.page());
    ExpectWindow(page, {9, 12, 7, 56, 15, 0, 5});
    for (int row = 11; row <= 13; ++row) ExpectText(page, row, 18, DemoItem(row + 17), 10);
    ExpectSameScreen(page, Page(*before), {{9, 12, 15, 67}});
  };
  looks["fast-recall"] = [before](platform::Machine& m) {
    const Page page(m.page());
    for (int row = 5; row <= 7; ++row) ExpectText(page, row, 11, "*  Fast  *", 16);
    ExpectSameScreen(page, SlotPage(0), {{5, 11, 7, 20}});
    *before = m.page();
  };
  looks["recall-pauses-announced"] = [path, before](platform::Machine& m) {
    const Page page(m.page());
    const Window w{10, 12, 7, 56, 15, 0, 5, path.prompt, 3};
    ExpectWindow(page, w);
    ExpectCentred(page, 12, DemoItem(31), 10);
    ExpectCentred(page, 13, DemoItem(32), 10);
    ExpectSameScreen(page, Page(*before), {{10, 12, 16, 67}});
  };
  for (int k = 1; k <= 8; ++k)
    looks["slot-" + std::to_string(k)] = [k](platform::Machine& m) { ExpectSlot(m, k); };
  looks["three-second-pause"] = [](platform::Machine& m) {
    const Page page(m.page());
    ExpectText(page, 5, 58, "Now a three", 31);
    ExpectText(page, 7, 58, "second delay", 31);
    ExpectSameScreen(page, SlotPage(8), {{5, 58, 5, 68}, {7, 58, 7, 69}});
  };
  for (int k = 8; k >= 0; --k)
    looks["back-to-slot-" + std::to_string(k)] = [k](platform::Machine& m) { ExpectSlot(m, k); };
  looks["shadow-styles-announced"] = [path](platform::Machine& m) {
    const Page page(m.page());
    ExpectWindow(page, {2, 6, 10, 20, 4, 7, 5, "Vexkit", 2});
    ExpectText(page, 5, 11, "*  Next  *", 112);
    ExpectText(page, 7, 10, "Shadow Styles", 112);
    ExpectPromptLine(page, path);
    ExpectSameScreen(page, SlotPage(0), {{2, 6, 11, 25}, {25, 1, 25, 80}});
  };
}
}  // namespace vxk::testing
