// What the viewer looks for: a sight holds only when all of it is on the
// screen, and a viewer left waiting says for which point and what it looks
// for there.

#include "walkthrough/sight.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/current.h"
#include "platform/hosts/headless/headless.h"
#include "platform/page_cell.h"
#include "walkthrough/viewer.h"

namespace vxk::walkthrough {
namespace {

class SightTest : public ::testing::Test {
 protected:
  SightTest() {
    platform::SetCell(machine_.page(), 3, 5, {'A', 0x1E});
    platform::SetCell(machine_.page(), 3, 6, {'B', 0x1E});
  }
  platform::HeadlessHost host_;
  platform::Machine machine_{host_, platform::Machine::Options{true}};
};

TEST_F(SightTest, HoldsOnlyWhenAllOfItIsOnTheScreen) {
  const struct {
    const char* name;
    Sight sight;
    bool seen;
  } cases[] = {
      {"any screen", AnyScreen(), true},
      {"the text in its place", Shows(3, 5, "AB"), true},
      {"part of it, further on", Shows(3, 6, "B"), true},
      {"another text", Shows(3, 5, "AC"), false},
      {"the text elsewhere", Shows(4, 5, "AB"), false},
      {"a text gone that is there", Lacks(3, 5, "AB"), false},
      {"a text gone that is not", Lacks(3, 5, "X"), true},
      {"the colour", Attribute(3, 5, 0x1E), true},
      {"another colour", Attribute(3, 5, 0x1F), false},
      {"text and colour", Shows(3, 5, "AB") + Attribute(3, 6, 0x1E), true},
      {"text and a wrong colour", Shows(3, 5, "AB") + Attribute(3, 6, 0x07), false},
      {"no mouse cursor", CursorShown(false), true},
      {"the mouse cursor", CursorShown(true), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sees(c.sight, machine_), c.seen);
  }
}

TEST_F(SightTest, APlaceOffThePageIsRefusedWhenTheSightIsMade) {
  EXPECT_THROW(Shows(26, 1, "x"), std::out_of_range);
  EXPECT_THROW(Shows(1, 80, "xy"), std::out_of_range);
  EXPECT_THROW(Lacks(0, 1, "x"), std::out_of_range);
  EXPECT_THROW(Attribute(1, 81, 7), std::out_of_range);
}

TEST_F(SightTest, AViewerLeftWaitingSaysForWhatAndShowsTheScreen) {
  platform::MachineInstallation installation(machine_);
  host_.setStallLimit(100);
  Viewer viewer(host_);
  viewer.at({"first", Shows(3, 5, "AB"), {}});
  viewer.at({"never", Shows(1, 1, "Z") + CursorShown(true), {}});
  const auto pollForever = [this] {
    for (;;) machine_.readKey();
  };
  EXPECT_THROW(pollForever(), HeadlessStall);
  ASSERT_EQ(viewer.met().size(), 1u);
  const std::string account = viewer.stuck(machine_);
  EXPECT_NE(account.find("the last point met was \"first\""), std::string::npos) << account;
  EXPECT_NE(account.find("waiting for \"never\": \"Z\" at row 1, column 1; the mouse cursor"),
            std::string::npos)
      << account;
  EXPECT_NE(account.find("\n    AB"), std::string::npos) << "the screen, row 3" << account;
}

}  // namespace
}  // namespace vxk::walkthrough
