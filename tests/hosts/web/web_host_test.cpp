// The web host on a page made here: its clock, when it draws the canvas and
// what, how long it rests in the browser, and how the page's events reach
// the keyboard buffer and the mouse driver.

#include "platform/hosts/web/web_host.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "platform/machine.h"
#include "platform/page_cell.h"

namespace vxk::platform::web {
namespace {

class FakePage : public Browser {
 public:
  Millis clock = 1000;
  Millis timeOfDay = 9ull * 3600 * 1000;
  std::deque<PageEvent> events;
  std::vector<Millis> waits;
  std::function<void()> duringWait;
  int frames = 0;
  std::vector<std::uint8_t> frame;

  Millis now() override { return clock; }
  Millis localTimeOfDay() override { return timeOfDay; }
  std::optional<PageEvent> nextEvent(bool keys) override {
    if (events.empty() || (!keys && events.front().kind == PageEvent::Kind::Key))
      return std::nullopt;
    PageEvent event = events.front();
    events.pop_front();
    return event;
  }
  void show(std::span<const std::uint8_t> rgba, int width, int height) override {
    ASSERT_EQ(width, 720);
    ASSERT_EQ(height, 400);
    ASSERT_EQ(rgba.size(), 720u * 400u * 4u);
    ++frames;
    frame.assign(rgba.begin(), rgba.end());
  }
  void wait(Millis millis) override {
    waits.push_back(millis);
    clock += millis;
    if (auto during = std::exchange(duringWait, nullptr)) during();
  }

  vga::Rgb pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * 720 + static_cast<std::size_t>(x)) * 4;
    EXPECT_EQ(frame[at + 3], 0xFF) << "opaque";
    return {frame[at], frame[at + 1], frame[at + 2]};
  }
};

PageEvent Key(std::string code, std::string key) {
  PageEvent event;
  event.code = std::move(code);
  event.key = std::move(key);
  return event;
}

PageEvent Pointer(double x, double y, std::uint16_t buttons) {
  PageEvent event;
  event.kind = PageEvent::Kind::Pointer;
  event.x = x;
  event.y = y;
  event.width = 720;
  event.height = 400;
  event.buttons = buttons;
  return event;
}

// Every glyph a full block, so a cell shows its foreground in its first
// eight columns.
vga::CharacterSet Blocks() {
  std::array<vga::CharacterSet::Glyph, 256> glyphs{};
  for (auto& glyph : glyphs) glyph.fill(0xFF);
  return vga::CharacterSet(glyphs);
}

class WebHostTest : public ::testing::Test {
 protected:
  void put(int cell, std::uint8_t character, std::uint8_t attribute) {
    SetCell(machine_.page(), cell, {character, attribute});
  }
  // Polls as a waiting program does until the host rests: by then a change
  // has held still long enough to be drawn.
  void settle() {
    const std::size_t waits = page_.waits.size();
    for (int i = 0; i < 10 && page_.waits.size() == waits; ++i) host_.poll(machine_);
    ASSERT_GT(page_.waits.size(), waits) << "the host never rested";
  }

  FakePage page_;
  vga::CharacterSet characters_ = Blocks();
  WebHost host_{page_, characters_};
  Machine machine_{host_};
};

TEST_F(WebHostTest, TheClockIsTheLocalTimeMovedOnByThePagesClock) {
  EXPECT_EQ(host_.clockHundredths(), 9u * 3600 * 100);
  page_.clock += 12345;
  EXPECT_EQ(host_.clockHundredths(), 9u * 3600 * 100 + 1234);

  page_.timeOfDay = 24ull * 3600 * 1000 - 15;  // 23:59:59.985
  WebHost late(page_, characters_);
  EXPECT_EQ(late.clockHundredths(), 8639998u);
  page_.clock += 20;
  EXPECT_EQ(late.clockHundredths(), 0u) << "past midnight";
}

TEST_F(WebHostTest, DrawsTheCanvasOnlyWhenWhatItShowsChanges) {
  put(0, 'A', 0x1E);
  settle();
  ASSERT_EQ(page_.frames, 1);
  EXPECT_EQ(page_.pixel(0, 0), vga::kPalette[14]);
  EXPECT_EQ(page_.pixel(8, 0), vga::kPalette[1]) << "the ninth column";
  settle();
  EXPECT_EQ(page_.frames, 1);

  put(1999, 'B', 0x4F);
  settle();
  EXPECT_EQ(page_.frames, 2);
  EXPECT_EQ(page_.pixel(711, 399), vga::kPalette[15]);

  // The mouse cursor, shown and moved, is part of what the canvas shows.
  CpuRegisters show;
  show.ax = 0x0001;
  machine_.mouseDriver().handle(show);
  settle();
  EXPECT_EQ(page_.frames, 3);
  machine_.mouseDriver().pointerMovedToCell(2, 2);
  settle();
  EXPECT_EQ(page_.frames, 4);
  settle();
  EXPECT_EQ(page_.frames, 4);
}

// A program that reads the clock waits for a time: it rests in the clock's
// ticks, longer once it has been quiet.
TEST_F(WebHostTest, RestsInTheBrowserLongerOnceQuiet) {
  for (int i = 0; i < 10 && page_.waits.empty(); ++i) machine_.timeOfDay();
  ASSERT_EQ(page_.waits.size(), 1u);
  EXPECT_EQ(page_.waits.back(), 10u);
  page_.clock += 1000;
  machine_.timeOfDay();
  EXPECT_EQ(page_.waits.back(), 55u);
  page_.clock += 10000;
  machine_.timeOfDay();
  EXPECT_EQ(page_.waits.back(), 110u);
  put(0, 'x', 0x07);
  const std::size_t waits = page_.waits.size();
  for (int i = 0; i < 10 && page_.waits.size() == waits; ++i) machine_.timeOfDay();
  EXPECT_EQ(page_.waits.back(), 10u) << "a change of the screen ends the rest";
}

TEST_F(WebHostTest, BlinkingCellsAreRedrawnAtTheVgasRate) {
  put(0, 'A', 0x9E);  // yellow on blue, blinking
  settle();
  ASSERT_EQ(page_.frames, 1);
  EXPECT_EQ(page_.pixel(0, 0), vga::kPalette[14]);

  // Quiet, but the blink is due: the wait ends for it.
  page_.clock += 2000;
  const Millis due = vga::UntilBlinkChange(page_.clock - 1000);
  ASSERT_LT(due, 55u);
  host_.poll(machine_);
  EXPECT_EQ(page_.waits.back(), due);
  const int before = page_.frames;
  host_.poll(machine_);
  EXPECT_EQ(page_.frames, before + 1);
  EXPECT_EQ(page_.pixel(0, 0),
            vga::BlinkShown(page_.clock - 1000) ? vga::kPalette[14] : vga::kPalette[1]);
}

TEST_F(WebHostTest, KeysWaitInThePageWhileTheKeyboardBufferIsFull) {
  const char* letters = "abcdefghijklmnopqrst";  // 20 keys, 5 more than the buffer holds
  for (const char* c = letters; *c; ++c) {
    const char key[2] = {*c, 0};
    page_.events.push_back(Key("KeyA", key));
  }
  page_.events.push_back(Pointer(100, 100, 0));
  host_.poll(machine_);
  EXPECT_EQ(machine_.keyboard().size(), 15u);
  EXPECT_EQ(page_.events.size(), 6u) << "the pointer event waits behind the keys";
  EXPECT_TRUE(page_.waits.empty()) << "a poll that took input does not wait";

  std::string read;
  for (int i = 0; i < 5; ++i) read += static_cast<char>(machine_.keyboard().take()->character);
  host_.poll(machine_);
  while (auto key = machine_.keyboard().take()) read += static_cast<char>(key->character);
  EXPECT_EQ(read, letters) << "in order, none lost";
  EXPECT_TRUE(page_.events.empty());
}

TEST_F(WebHostTest, InputDuringTheRestIsHandedOverAtOnce) {
  settle();  // draws, then rests: nothing came
  page_.duringWait = [this] { page_.events.push_back(Key("Enter", "Enter")); };
  host_.poll(machine_);
  ASSERT_FALSE(machine_.keyboard().empty());
  EXPECT_EQ(*machine_.keyboard().take(), (PcKey{0x0D, 0x1C}));
}

TEST_F(WebHostTest, APressAndReleaseInOnePollIsStillAClick) {
  page_.events.push_back(Pointer(9 * 30 + 4, 16 * 10 + 8, 0));  // row 11, column 31
  page_.events.push_back(Pointer(9 * 30 + 4, 16 * 10 + 8, 1));
  page_.events.push_back(Pointer(9 * 30 + 4, 16 * 10 + 8, 0));
  host_.poll(machine_);
  EXPECT_EQ(machine_.mouseDriver().x(), 30 * 8);
  EXPECT_EQ(machine_.mouseDriver().y(), 10 * 8);
  EXPECT_EQ(machine_.mouseDriver().queuedButtonChanges(), 2u);
}

TEST(WebHostWithoutMouse, PointerEventsGoNowhere) {
  FakePage page;
  const vga::CharacterSet characters = Blocks();
  WebHost host(page, characters);
  Machine machine(host, Machine::Options{false});
  page.events.push_back(Pointer(10, 10, 1));
  host.poll(machine);
  EXPECT_TRUE(page.events.empty());
  EXPECT_EQ(machine.mouseDriver().queuedButtonChanges(), 0u);
}

TEST(WebHostCells, ThePointersCellAtAnyScale) {
  struct Case {
    double x, y, width, height;
    int row, column;
  };
  const Case cases[] = {
      {0, 0, 720, 400, 1, 1},            // the first cell's corner
      {8.9, 15.9, 720, 400, 1, 1},       // its other corner
      {9, 16, 720, 400, 2, 2},           // the next cell
      {719.9, 399.9, 720, 400, 25, 80},  // the last
      {1439, 799, 1440, 800, 25, 80},    // twice the size
      {18, 32, 1440, 800, 2, 2},         // the next cell, twice the size
      {-30, 500, 720, 400, 25, 1},       // off the canvas: the nearest cell
      {900, -1, 720, 400, 1, 80},        // beyond the right, above the top
      {10, 10, 0, 0, 1, 1},              // no canvas to speak of
  };

  for (const Case& c : cases) {
    const WebHost::Cell cell = WebHost::CellUnder(c.x, c.y, c.width, c.height);
    EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y << " on " << c.width << "x" << c.height;
    EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y << " on " << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace vxk::platform::web
