// The wait: what ends it, what it consumes and what it leaves, when it ends
// on time, and waits across midnight.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mouse/mouse.h"
#include "platform/hosts/headless/headless.h"
#include "screen/console.h"
#include "support/headless_pc.h"
#include "tools/tools.h"

namespace vxk::tools {
namespace {

using testing::HeadlessPc;

constexpr std::uint16_t kLeft = 1, kRight = 2, kMiddle = 4;
constexpr std::uint32_t kDay = platform::HeadlessHost::kDay;
// A wait that ends on an event or on time ends within a few passes of it,
// each pass a handful of polls of a hundredth each.
constexpr std::uint64_t kPrompt = 10;

// Virtual hundredths that the call took.
std::uint64_t Waited(HeadlessPc& pc, float seconds, std::int16_t mode) {
  const std::uint64_t before = pc.host.elapsed();
  Delay(seconds, mode);
  return pc.host.elapsed() - before;
}

void TypeAhead(HeadlessPc& pc, std::string_view keys) {
  for (char c : keys) pc.machine.keyboard().push({static_cast<std::uint8_t>(c), 0});
}

std::string KeysLeft() {
  std::string keys;
  for (std::string key = screen::ReadKey(); !key.empty(); key = screen::ReadKey()) keys += key;
  return keys;
}

// The wait ends at the first time reading strictly after start + seconds.
// The clock is set so that the start reading is 3600.00 exactly and the
// end time needs no rounding.
TEST(DelayTest, PlainWaitEndsAtTheFirstReadingPastTheEnd) {
  struct Case {
    float seconds;
    std::uint32_t endsAt;  // the reading that ends it, in hundredths
  };
  for (const Case& c :
       {Case{0.5f, 360051}, Case{2.0f, 360201}, Case{0.0f, 360001}, Case{-1.0f, 360001}}) {
    HeadlessPc pc;
    pc.host.setClock(359999);  // the start reading moves it to 3600.00
    Delay(c.seconds, 1);
    EXPECT_EQ(pc.host.clockHundredths(), c.endsAt) << c.seconds << " s";
  }
}

TEST(DelayTest, KeyWaitEndsOnTimeAfterTheEndOnly) {
  HeadlessPc pc(false);
  pc.host.setClock(359999);
  Delay(0.5f, 0);
  // Several polls make one pass, so the last one falls a little after the
  // reading that ended it; a reading of exactly 3600.50 must not end it.
  EXPECT_GE(pc.host.clockHundredths(), 360052u);
  EXPECT_LE(pc.host.clockHundredths(), 360056u);
}

// The plain wait does not look at the keyboard: keys typed before and during
// it are all still there for the next reader, in order.
TEST(DelayTest, PlainWaitLeavesTheKeys) {
  HeadlessPc pc;
  TypeAhead(pc, "ab");
  pc.script().character(0.5, 'c').click(0.2, kLeft).character(0.2, 'd');
  EXPECT_GE(Waited(pc, 2.0f, 1), 200u);
  EXPECT_EQ(KeysLeft(), "abcd");
}

TEST(DelayTest, KeyEndsTheWaitAndIsConsumed) {
  HeadlessPc pc;
  pc.script().character(1.0, 'x');
  const std::uint64_t waited = Waited(pc, 60.0f, 0);
  EXPECT_GE(waited, 100u);
  EXPECT_LE(waited, 100u + kPrompt);
  EXPECT_EQ(KeysLeft(), "");
}

TEST(DelayTest, OnlyTheKeyThatEndsTheWaitIsConsumed) {
  HeadlessPc pc;
  pc.script().after(1.0, [](platform::Machine& m) {
    m.keyboard().push({'x', 0});
    m.keyboard().push({'y', 0});
  });
  Delay(60.0f, 0);
  EXPECT_EQ(KeysLeft(), "y");
}

TEST(DelayTest, KeysTypedBeforeTheWaitDoNotEndIt) {
  HeadlessPc pc;
  TypeAhead(pc, "abc");
  const std::uint64_t waited = Waited(pc, 1.0f, 0);
  EXPECT_GE(waited, 100u);
  EXPECT_LE(waited, 100u + kPrompt);
  EXPECT_EQ(KeysLeft(), "");
}

struct ClickCase {
  const char* name;
  std::function<void(platform::HeadlessHost&)> script;
  std::uint64_t endsAfter;  // hundredths
};

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

class DelayClickTest : public ::testing::TestWithParam<ClickCase> {};

// A completed click ends the wait, whichever button; a held button does not.
TEST_P(DelayClickTest, EndsOnACompletedClick) {
  HeadlessPc pc;
  GetParam().script(pc.host);
  const std::uint64_t waited = Waited(pc, 60.0f, 0);
  EXPECT_GE(waited, GetParam().endsAfter);
  EXPECT_LE(waited, GetParam().endsAfter + kPrompt);
  std::int16_t left = 0, middle = 0, right = 0;
  mouse::MouseClick(left, middle, right);
  EXPECT_EQ(left + middle + right, 0) << "the click is consumed";
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DelayClickTest,
    ::testing::Values(
        ClickCase{"left, released between two polls",
                  [](platform::HeadlessHost& h) { h.click(1.0, kLeft); }, 100},
        ClickCase{"right", [](platform::HeadlessHost& h) { h.click(1.0, kRight); }, 100},
        ClickCase{"middle", [](platform::HeadlessHost& h) { h.click(1.0, kMiddle); }, 100},
        ClickCase{
            "held, then released",
            [](platform::HeadlessHost& h) { h.mouseButtons(1.0, kLeft).mouseButtons(2.0, 0); },
            300},
        ClickCase{"held past the time limit",
                  [](platform::HeadlessHost& h) { h.mouseButtons(1.0, kLeft); }, 6000}));

// Without a driver the mouse is never asked, and what it does cannot end
// the wait.
TEST(DelayTest, WithoutADriverOnlyKeysAndTimeEndIt) {
  HeadlessPc pc(false);
  pc.script().click(0.5, kLeft);
  const std::uint64_t waited = Waited(pc, 1.0f, 0);
  EXPECT_GE(waited, 100u);
  EXPECT_LE(waited, 100u + kPrompt);
  EXPECT_EQ(pc.machine.mouseDriver().totalCalls(), 0u);
}

// Each call asks afresh whether a driver is there, which also tells a
// present driver to enable itself, in both modes.
TEST(DelayTest, AsksForTheDriverOnEveryCall) {
  for (std::int16_t mode : {0, 1}) {
    HeadlessPc pc;
    Delay(0.1f, mode);
    Delay(0.1f, mode);
    EXPECT_EQ(pc.machine.mouseDriver().callCount(0x0020), 2u) << "mode " << mode;
  }
}

TEST(DelayTest, WithoutATimeLimitWaitsForInputOnly) {
  {
    HeadlessPc pc;
    pc.script().character(2 * 3600.0, 'x');  // two hours on
    EXPECT_GE(Waited(pc, 0.0f, 0), 2u * 3600u * 100u);
  }
  HeadlessPc idle;  // one machine at a time: the first has gone
  EXPECT_THROW(Delay(0.0f, 0), HeadlessStall);
}

TEST(DelayTest, NegativeSecondsEndAfterOnePass) {
  HeadlessPc pc;
  // The start reading, the read that finds the keyboard empty, then one
  // pass: a time reading, a click query and a key read.
  EXPECT_EQ(Waited(pc, -1.0f, 0), 5u);
}

// The time of day starts again at 0 at midnight; a wait that crosses it
// still ends after its seconds instead of never.
TEST(DelayTest, EndsAWaitThatCrossesMidnight) {
  struct Case {
    std::uint32_t start;  // hundredths past midnight
    float seconds;
    std::int16_t mode;
  };
  for (const Case& c : {Case{kDay - 50, 1.0f, 1}, Case{kDay - 100, 2.0f, 0},
                        Case{kDay - 1, 0.5f, 0}, Case{kDay - 1000, 30.0f, 1}}) {
    HeadlessPc pc;
    pc.host.setClock(c.start);
    const std::uint64_t waited = Waited(pc, c.seconds, c.mode);
    const auto hundredths = static_cast<std::uint64_t>(c.seconds * 100.0f);
    EXPECT_GE(waited, hundredths) << c.start << " + " << c.seconds;
    EXPECT_LE(waited, hundredths + kPrompt) << c.start << " + " << c.seconds;
  }
}

}  // namespace
}  // namespace vxk::tools
