// One program at a time: a run asked for inside a running program is
// refused, and the running program goes on with its state as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "vxk/vxk.h"

namespace vxk {
namespace {

using ::testing::HasSubstr;

struct Attempt {
  const char* name;
  // Tries to run `inner` inside the program that runs on `outer`; gives
  // what the refusal said.
  std::function<std::string(HeadlessSession& outer, const std::function<void()>& inner)> run;
};

std::string Thrown(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "no refusal";
}

TEST(OneProgram, ARunInsideARunningProgramIsRefusedAndTheProgramGoesOnAsItWas) {
  const Attempt attempts[] = {
      {"HeadlessSession::run of another session",
       [](HeadlessSession&, const std::function<void()>& inner) {
         HeadlessSession other;
         return Thrown([&] { other.run(inner); });
       }},
      {"HeadlessSession::run of the same session",
       [](HeadlessSession& outer, const std::function<void()>& inner) {
         return Thrown([&] { outer.run(inner); });
       }},
      {"RunOnTerminal",
       [](HeadlessSession&, const std::function<void()>& inner) {
         ::testing::internal::CaptureStdout();
         ::testing::internal::CaptureStderr();
         const int status = RunOnTerminal(inner, TerminalOptions{.name = "probe"});
         const std::string out = ::testing::internal::GetCapturedStdout();
         const std::string err = ::testing::internal::GetCapturedStderr();
         EXPECT_EQ(status, 1);
         EXPECT_EQ(out, "") << "the terminal is left alone";
         return err;
       }},
  };
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.name);
    HeadlessSession pc;
    bool innerRan = false;
    std::string refusal;
    const int status = pc.run([&] {
      SetColors(14, 1);
      LocateCursor(5, 10);
      refusal = attempt.run(pc, [&] { innerRan = true; });
      ConsolePrint("X");  // where the cursor was, in the colours set
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(innerRan);
    EXPECT_THAT(refusal, HasSubstr("cannot start: a program is already running in this process"));
    EXPECT_EQ(pc.charAt(5, 10), 'X');
    EXPECT_EQ(pc.attrAt(5, 10), 0x1E);
  }
}

}  // namespace
}  // namespace vxk
