// HeadlessSession: the public way to run a program on the headless machine.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "vxk/vxk.h"

namespace vxk {
namespace {

// Reads `count` keys, waiting for each, and gives them as ReadKey did.
std::vector<std::string> ReadKeys(HeadlessSession& pc, std::size_t count) {
  std::vector<std::string> keys;
  pc.run([&] {
    while (keys.size() < count) {
      if (std::string key = ReadKey(); !key.empty()) keys.push_back(key);
    }
  });
  return keys;
}

TEST(HeadlessSession, ScriptedKeysReachTheProgramAsReadKeyGivesThem) {
  const std::string forms[] = {"a",    std::string(keys::kEnter), std::string(keys::kUp),
                               "\x82", std::string(keys::kF10),   std::string(keys::kEscape),
                               "\xe0", std::string(keys::kDelete)};
  HeadlessSession pc;
  for (const std::string& form : forms) pc.key(0.1, form);
  EXPECT_EQ(ReadKeys(pc, std::size(forms)),
            std::vector<std::string>(std::begin(forms), std::end(forms)));
}

TEST(HeadlessSession, TypedTextArrivesWholeAndInOrder) {
  HeadlessSession pc;
  pc.type(1.0, "dir *.*\r");
  const std::vector<std::string> keys = ReadKeys(pc, 8);
  std::string text;
  for (const std::string& key : keys) text += key;
  EXPECT_EQ(text, "dir *.*\r");
  EXPECT_NEAR(pc.elapsedSeconds(), 1.0, 0.05);  // all in one poll, after the delay
}

TEST(HeadlessSession, RefusesWhatIsNotAKey) {
  const std::string notKeys[] = {"",
                                 "ab",
                                 std::string(1, '\0'),
                                 std::string(2, '\0'),
                                 std::string{'x', 'H'},
                                 std::string{'\0', 'H', 'x'}};
  for (const std::string& form : notKeys) {
    SCOPED_TRACE(::testing::PrintToString(form));
    HeadlessSession pc;
    EXPECT_THROW(pc.key(0, form), std::invalid_argument);
  }
}

TEST(HeadlessSession, ConditionsWaitForThePageAndTheRunGivesItsStatus) {
  HeadlessSession pc;
  bool sawPrompt = false;
  pc.when([&] { return pc.shows("Ready?"); },
          [&] { sawPrompt = pc.textAt(3, 10, 6) == "Ready?" && pc.attrAt(3, 10) == 0x1E; })
      .key(0.5, "y");
  const int status = pc.run([] {
    Delay(5, 1);
    PrtScrn("Ready?", 3, 10, 0x1E);
    Delay(0, 0);
    EndProgram();
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(sawPrompt);
  EXPECT_TRUE(pc.scriptDone());
  EXPECT_GE(pc.elapsedSeconds(), 5.5);
}

TEST(HeadlessSession, ThePageReadsBackAsTheProgramLeftIt) {
  HeadlessSession pc;
  std::string saved(kScreenImageBytes, '\0');
  pc.run([&] {
    SetColors(14, 1);
    ClearScreen();
    DoWindow(2, 3, 4, 10, 15, 4, 1, 0, "", 0);
    PutScrn(saved);
  });
  EXPECT_EQ(pc.screenImage(), saved);
  EXPECT_EQ(pc.charAt(2, 3), 218);  // the single frame's corner
  EXPECT_EQ(pc.attrAt(2, 3), 4 * 16 + 15);
  EXPECT_EQ(pc.attrAt(25, 80), 1 * 16 + 14);
  EXPECT_EQ(pc.row(25), std::string(80, ' '));
  EXPECT_TRUE(pc.shows("\xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xbf"));
  EXPECT_FALSE(pc.shows("\xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4"));  // wider than drawn
  for (const auto& [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    EXPECT_THROW(pc.charAt(row, column), std::out_of_range) << row << "," << column;
  }
  EXPECT_THROW(pc.textAt(1, 75, 10), std::out_of_range);
}

TEST(HeadlessSession, AProgramWaitingForInputThatNeverComesStalls) {
  HeadlessSession pc;
  pc.key(0.1, "x");
  EXPECT_THROW(pc.run([] {
    for (;;) Delay(0, 0);
  }),
               HeadlessStall);
}

TEST(HeadlessSession, TheMouseIsThereOnlyWhenAsked) {
  for (const bool mouse : {true, false}) {
    HeadlessSession pc(HeadlessSession::Options{mouse});
    std::int16_t present = -1, left = 0, middle = 0, right = 0, row = 0, column = 0;
    pc.moveMouse(0.1, 7, 33).click(0.1, 2);
    pc.run([&] {
      MouseStatus(present);
      if (present == 0) return;
      std::int16_t mode = 0;
      MouseReset(mode);
      while (left + middle + right == 0) MouseClick(left, middle, right);
      MousePosition(row, column, 1);
    });
    EXPECT_EQ(present, mouse ? 1 : 0);
    if (mouse) {
      EXPECT_EQ(right, 1);
      EXPECT_EQ(left + middle, 0);
      EXPECT_EQ(row, 7);
      EXPECT_EQ(column, 33);
    }
  }
}

}  // namespace
}  // namespace vxk
