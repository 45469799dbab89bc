// Whole-screen save and recall with PutScrn and GetScrn.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/pc_types.h"
#include "screen/direct_video.h"
#include "screen/text.h"
#include "support/headless_pc.h"

namespace vxk::screen {
namespace {

using testing::HeadlessPc;

// A page in which every byte differs from its neighbours, so that a copy
// shifted by one byte or one cell shows.
void DrawPattern(HeadlessPc& pc) {
  for (int i = 0; i < platform::kPageBytes; ++i) {
    pc.machine.page()[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  }
}

std::string PageBytes(const HeadlessPc& pc) {
  return std::string(pc.machine.page().begin(), pc.machine.page().end());
}

TEST(ScreenImage, SavedScreenComesBackWhole) {
  HeadlessPc pc;
  DrawPattern(pc);
  const std::string saved = PageBytes(pc);
  FixedString slot(4000);
  PutScrn(slot);
  ASSERT_EQ(slot.size(), 4000u);
  EXPECT_EQ(slot.str(), saved);

  pc.fill('#', 0x4E);
  GetScrn(slot);
  EXPECT_EQ(PageBytes(pc), saved);
}

TEST(ScreenImage, CopiesOnlyTheImagesLengthAndAtMostThePage) {
  HeadlessPc pc;
  DrawPattern(pc);
  const std::string page = PageBytes(pc);

  std::string shortImage(10, '-');
  PutScrn(shortImage);
  EXPECT_EQ(shortImage, page.substr(0, 10));

  std::string longImage(4100, '-');
  PutScrn(longImage);
  EXPECT_EQ(longImage.size(), 4100u);
  EXPECT_EQ(longImage.substr(0, 4000), page);
  EXPECT_EQ(longImage.substr(4000), std::string(100, '-'));

  std::string empty;
  PutScrn(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(ScreenImage, RecallWritesOnlyTheImagesBytes) {
  const struct {
    const char* name;
    std::size_t length;
    std::size_t changedBytes;
  } cases[] = {
      {"empty image", 0, 0},
      {"one row", 160, 160},
      {"odd length ends on a character byte", 3, 3},
      {"whole page", 4000, 4000},
      {"longer than the page", 4100, 4000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc;
    DrawPattern(pc);
    const std::string before = PageBytes(pc);
    GetScrn(std::string(c.length, '\x01'));
    const std::string after = PageBytes(pc);
    EXPECT_EQ(after.substr(0, c.changedBytes), std::string(c.changedBytes, '\x01'));
    EXPECT_EQ(after.substr(c.changedBytes), before.substr(c.changedBytes));
  }
}

TEST(ScreenImage, CopiesOnlyInTheTextModes) {
  const struct {
    std::uint8_t mode;
    bool copies;
  } cases[] = {{0, true},  {1, true},  {2, true},     {3, true},     {7, true},
               {4, false}, {6, false}, {0x0D, false}, {0x12, false}, {0x13, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("video mode " + std::to_string(c.mode));
    HeadlessPc pc;
    pc.fill('p', 0x17);
    pc.machine.bios().videoMode = c.mode;

    std::string saved(4000, 's');
    PutScrn(saved);
    EXPECT_EQ(saved[0] == 'p', c.copies);
    EXPECT_EQ(saved[3999] == '\x17', c.copies);

    GetScrn(std::string(4000, 'g'));
    EXPECT_EQ(pc.charAt(1, 1) == 'g', c.copies);
    EXPECT_EQ(pc.charAt(25, 80) == 'g', c.copies);
  }
}

}  // namespace
}  // namespace vxk::screen
