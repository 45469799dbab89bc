// The texts table and its reader, and the start-up state of the program.

#include "demo/demo_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "demo/demo_state.h"
#include "demo/page_checks.h"
#include "screen/console.h"
#include "screen/stop_check.h"
#include "support/headless_pc.h"

namespace vxk::testing {
namespace {

// The length of every item, blanks included, in reading order.
constexpr std::array<int, demo::kDemoTextCount> kLengths = {
    27, 20, 27, 1,  42, 42, 42, 42, 42, 42,  // items 1 to 10
    42, 41, 41, 41, 41, 1,  41, 40, 40, 40,  // items 11 to 20
    16, 16, 13, 16, 16, 16, 16, 44, 44, 44,  // items 21 to 30
    40, 40, 28, 20, 1,  20, 21, 1,  21, 20,  // items 31 to 40
    1,  20, 21, 1,  21, 50, 50, 1,  44, 44,  // items 41 to 50
    43, 43, 45, 45, 61, 61, 61, 61, 58, 54,  // items 51 to 60
    44, 44, 1,  49, 49, 49, 49, 32, 54, 54,  // items 61 to 70
    54, 54, 54, 54, 54, 54, 54, 54, 1,  54,  // items 71 to 80
    54,                                      // items 81 to 81
};

TEST(DemoTexts, EveryItemHasItsLength) {
  for (int item = 1; item <= demo::kDemoTextCount; ++item) {
    EXPECT_EQ(static_cast<int>(demo::DemoText(item).size()), kLengths[item - 1]) << "item " << item;
  }
}

TEST(DemoTexts, ItemsMadeOfOneCharacter) {
  EXPECT_EQ(demo::DemoText(3), std::string(27, '\xCD')) << "the double line under the title";
  for (int item : {4, 16, 35, 38, 41, 44, 48, 63, 79}) {
    EXPECT_EQ(demo::DemoText(item), " ") << "item " << item;
  }
}

TEST(DemoTexts, BlanksInsideAndAtTheEndAreKept) {
  struct Case {
    int item;
    std::string_view text;
  };
  // Lines padded to their neighbours' length, and runs of blanks in the middle.
  for (const Case& c : {
           Case{11, "              Shall we begin?             "},
           Case{13, "mouse driver, version no.      .  Do  you"},
           Case{27, "top or bottom.  "},
           Case{49, "   MouseStatus() - DoWindow() - PrtScrn()   "},
           Case{67, "MouseClick()                                     "},
           Case{81, "Corporation.  Good Luck and Enjoy!                    "},
       }) {
    EXPECT_EQ(demo::DemoText(c.item), c.text) << "item " << c.item;
  }
}

TEST(DemoTexts, ReaderHandsOutTheItemsInOrderThenStopsWithOutOfData) {
  HeadlessPc pc;
  std::vector<std::string> read;
  const auto outcome = RunExpectingStop(
      pc,
      [&] {
        demo::StartUp();
        for (int i = 0; i <= demo::kDemoTextCount; ++i) read.push_back(demo::ReadText());
      },
      "Out of DATA");

  EXPECT_EQ(outcome.status, 0);
  ASSERT_EQ(read.size(), 81u) << "the 82nd read must not return";
  for (int item = 1; item <= demo::kDemoTextCount; ++item) {
    EXPECT_EQ(read[item - 1], demo::DemoText(item)) << "read number " << item;
  }
  EXPECT_EQ(demo::TextsRead(), 81);
  EXPECT_TRUE(outcome.reportLine.starts_with("Out of DATA in module VXK-DEMO at address"))
      << "the fatal error report names the message and the module";
}

TEST(DemoStartUp, StartsAfreshBuildsTheBracketsAndPicturesAndClearsToBlue) {
  HeadlessPc pc;
  pc.fill('x', 0x4F);
  // What an earlier run left behind.
  demo::State().useMouse = demo::kTrue;
  demo::State().continuePrompt = "left over";
  demo::State().textsRead = 12;
  demo::StartUp();
  const demo::DemoState& s = demo::State();

  EXPECT_EQ(demo::kFalse, 0);
  EXPECT_EQ(demo::kTrue, -1);
  EXPECT_EQ(s.useMouse, demo::kFalse);
  EXPECT_EQ(s.textsRead, 0);
  EXPECT_EQ(s.buttonCount, 0);
  EXPECT_EQ(s.leftBar, "\xDD ");
  EXPECT_EQ(s.rightBar, " \xDE");
  EXPECT_EQ(demo::kNoticeText.size(), 27u);
  EXPECT_EQ(s.noticeLine, "\xDD " + std::string(demo::kNoticeText) + " \xDE");
  EXPECT_EQ(s.rowColPicture, "\xDD Row ## - Col ## \xDE");
  EXPECT_EQ(s.pixelPicture, "\xDD Y ###  -  X ### \xDE");
  EXPECT_TRUE(s.continuePrompt.empty());
  for (const auto& slot : s.screenSlots) EXPECT_EQ(slot.size(), 4000u);

  ExpectBlank(Page(pc.machine.page()), 1, 1, 25, 80, 0x10);
  EXPECT_EQ(screen::Console().cursorRow, 1);
  EXPECT_EQ(screen::Console().cursorColumn, 1);
}

}  // namespace
}  // namespace vxk::testing
