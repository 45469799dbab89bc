// One owner of the console at a time: a second session is refused, and the
// console comes back as it was once the first is done. Before the rule, the
// second saved the first one's input mode as the one to give back.

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "platform/hosts/windows_console/console_session.h"
#include "win32_own_console.h"

namespace vxk::platform::console {
namespace {

using ConsoleOwnerTest = testing::OwnConsoleTest;

TEST_F(ConsoleOwnerTest, ASecondSessionIsRefusedAndTheConsoleComesBackAsItWas) {
  const DWORD modeBefore = inputMode();
  ConsoleSession first, second;
  ASSERT_EQ(first.enter(), std::nullopt);
  const DWORD modeHeld = inputMode();
  HANDLE ours = first.output();

  EXPECT_EQ(second.enter(),
            std::optional<std::string>("another session of this process holds the console"));
  EXPECT_FALSE(second.active());
  EXPECT_EQ(inputMode(), modeHeld);
  EXPECT_EQ(first.output(), ours) << "the first session keeps its buffer";

  first.leave();
  second.leave();
  EXPECT_EQ(inputMode(), modeBefore);
}

}  // namespace
}  // namespace vxk::platform::console
