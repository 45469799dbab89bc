// Each walk through the demonstration reaches its end, meeting its points
// in order: the walk is what the pictures and the benchmarks watch, so a
// walk that silently stops short or loses a point would blind them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walkthrough/walkthrough.h"

namespace vxk::walkthrough {
namespace {

class WalkThrough : public ::testing::TestWithParam<Path> {};

TEST_P(WalkThrough, ReachesTheEndMeetingEveryPointInOrderAndWaitingAtEach) {
  std::vector<std::string> met;
  std::vector<std::uint64_t> metAtPoll;
  std::uint64_t polls = 0;
  Observer observer;
  observer.onPoll = [&](const platform::Machine&) { ++polls; };
  observer.onWait = [&](const platform::Machine&, std::string_view name) {
    met.emplace_back(name);
    metAtPoll.push_back(polls);
  };

  EXPECT_EQ(Walk(GetParam(), observer), 0);

  const auto expected = WaitNames(GetParam());
  EXPECT_EQ(met, std::vector<std::string>(expected.begin(), expected.end()));
  // Every point is a real wait: the viewer looks for a moment before
  // answering (a poll is a virtual hundredth), and the shortest timed pause
  // is a third of a second.
  metAtPoll.push_back(polls);
  for (std::size_t i = 0; i + 1 < metAtPoll.size() && i < met.size(); ++i)
    EXPECT_GE(metAtPoll[i + 1] - metAtPoll[i], 20u) << "at \"" << met[i] << "\"";
}

INSTANTIATE_TEST_SUITE_P(Paths, WalkThrough, ::testing::ValuesIn(AllPaths()), [](const auto& info) {
  std::string name(Name(info.param));
  std::erase(name, '-');
  return name;
});

}  // namespace
}  // namespace vxk::walkthrough
