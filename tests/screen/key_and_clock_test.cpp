// The non-waiting key read and the time of day.

#include <gtest/gtest.h>

#include <string>

#include "platform/hosts/headless/headless.h"
#include "screen/console.h"
#include "support/headless_pc.h"

namespace vxk::screen {
namespace {

using platform::HeadlessHost;
using platform::PcKey;
using testing::HeadlessPc;

TEST(ReadKey, GivesTheCharacterOrZeroAndTheScanCode) {
  const struct {
    const char* name;
    PcKey key;
    std::string expected;
  } cases[] = {
      {"letter", {'a', 0x1E}, "a"},
      {"Enter", {13, 0x1C}, "\r"},
      {"Esc", {27, 0x01}, "\x1B"},
      {"Ctrl-Break", {3, 0x00}, "\x03"},
      {"Up", {0, 72}, std::string("\0\x48", 2)},
      {"Down", {0, 80}, std::string("\0\x50", 2)},
      {"F1", {0, 59}, std::string("\0\x3B", 2)},
      {"Up on the enhanced arrow block", {0xE0, 72}, std::string("\0\x48", 2)},
      {"character E0h typed on the keypad", {0xE0, 0}, "\xE0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc;
    pc.machine.keyboard().push(c.key);
    EXPECT_EQ(ReadKey(), c.expected);
    EXPECT_EQ(ReadKey(), "");
  }
}

TEST(ReadKey, TakesTypedAheadKeysOneAtATimeInOrder) {
  HeadlessPc pc;
  EXPECT_EQ(ReadKey(), "");
  pc.machine.keyboard().push({'1', 0x02});
  pc.machine.keyboard().push({0, 80});
  EXPECT_EQ(ReadKey(), "1");
  EXPECT_EQ(ReadKey(), std::string("\0\x50", 2));
  EXPECT_EQ(ReadKey(), "");
}

TEST(ReadKey, SeesKeysTheHostDeliversWhileItPolls) {
  HeadlessPc pc;
  pc.script().extendedKey(0.05, 72);
  std::string key;
  int reads = 0;
  while (key.empty() && reads < 100) {
    key = ReadKey();
    ++reads;
  }
  EXPECT_EQ(key, std::string("\0\x48", 2));
}

TEST(TimeOfDay, CountsSecondsSinceMidnightAndStartsAgainAtMidnight) {
  HeadlessPc pc;
  pc.host.setClock((9 * 3600 + 30 * 60 + 15) * 100 + 49);
  EXPECT_FLOAT_EQ(TimeOfDay(), 34215.5f);  // the read itself lets one hundredth pass

  pc.host.setClock(HeadlessHost::kDay - 2);
  const float beforeMidnight = TimeOfDay();
  EXPECT_LT(beforeMidnight, 86400.0f);
  EXPECT_GT(beforeMidnight, 86399.9f);
  const float afterMidnight = TimeOfDay();
  EXPECT_GE(afterMidnight, 0.0f);
  EXPECT_LT(afterMidnight, 0.1f);
}

}  // namespace
}  // namespace vxk::screen
