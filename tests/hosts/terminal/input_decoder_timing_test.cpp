// When a lone ESC counts as the Esc key: the wait for the rest of a
// sequence, set from ESCDELAY as curses programs read it, and its deadline.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/hosts/terminal/input_decoder.h"
#include "recording_sink.h"

namespace vxk::platform::terminal {
namespace {

using Events = std::vector<std::string>;
using testing::RecordingSink;

TEST(InputDecoder, LoneEscapeWaitsFiftyMilliseconds) {
  InputDecoder decoder;
  RecordingSink sink;
  decoder.feed("\x1b", 1000, sink);
  ASSERT_EQ(decoder.deadline(), 1050u);
  decoder.expire(1049, sink);
  EXPECT_TRUE(sink.events.empty());
  decoder.expire(1050, sink);
  EXPECT_EQ(sink.events, Events{"27"});
  EXPECT_FALSE(decoder.deadline().has_value());
}

TEST(InputDecoder, EscapeDelayFromTheEnvironment) {
  struct Value {
    const char* text;
    std::optional<Millis> expected;
  };
  const Value values[] = {
      {nullptr, std::nullopt},
      {"", std::nullopt},
      {"25", 25},
      {"1000", 1000},
      {"0", InputDecoder::kMinEscapeTimeout},
      {"99999", InputDecoder::kMaxEscapeTimeout},
      {"000000000000000000000000000000000000000025", 25},
      {"184467440737095516160000000000", InputDecoder::kMaxEscapeTimeout},
      {"-25", std::nullopt},
      {"+25", std::nullopt},
      {" 25", std::nullopt},
      {"25ms", std::nullopt},
      {"2.5", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const Value& v : values) {
    EXPECT_EQ(ParseEscapeDelay(v.text), v.expected) << (v.text ? v.text : "(unset)");
  }
}

TEST(InputDecoder, EscapeTimeoutCanBeSet) {
  struct Setting {
    Millis set, effective;
  };
  const Setting settings[] = {
      {25, 25},
      {1000, 1000},
      {0, InputDecoder::kMinEscapeTimeout},
      {1'000'000, InputDecoder::kMaxEscapeTimeout},
  };
  for (const Setting& s : settings) {
    InputDecoder decoder;
    RecordingSink sink;
    decoder.setEscapeTimeout(s.set);
    decoder.feed("\x1b", 1000, sink);
    ASSERT_EQ(decoder.deadline(), 1000 + s.effective) << "set " << s.set;
    decoder.feed("[", 1000 + s.effective - 1, sink);  // still in time: the sequence goes on
    decoder.expire(1000 + s.effective - 1, sink);
    EXPECT_TRUE(sink.events.empty()) << "set " << s.set;
    decoder.expire(1000 + s.effective, sink);
    EXPECT_EQ(sink.events, (Events{"27", "91"})) << "set " << s.set;
  }
}

// The clock is the caller's; one near the end of its range must not wrap the
// deadline round to the past, which would split every sequence.
TEST(InputDecoder, DeadlineAtTheEndOfTheClockDoesNotWrap) {
  constexpr Millis kLatest = std::numeric_limits<Millis>::max();
  InputDecoder decoder;
  RecordingSink sink;
  decoder.feed("\x1b", kLatest - 10, sink);
  EXPECT_EQ(decoder.deadline(), kLatest);
  decoder.feed("[A", kLatest - 5, sink);
  EXPECT_EQ(sink.events, Events{"0:72"});
  decoder.feed("\x1b", kLatest - 1, sink);
  decoder.expire(kLatest, sink);
  EXPECT_EQ(sink.events, (Events{"0:72", "27"}));
}

TEST(InputDecoder, RestOfSequenceCountsOnlyBeforeTheTimeout) {
  struct Timing {
    Millis restAt;
    Events expected;
  };
  const Timing timings[] = {
      {49, {"0:72"}},
      {50, {"27", "91", "65"}},
  };
  for (const Timing& t : timings) {
    InputDecoder decoder;
    RecordingSink sink;
    decoder.feed("\x1b", 0, sink);
    decoder.feed("[A", t.restAt, sink);
    EXPECT_EQ(sink.events, t.expected) << "rest at " << t.restAt;
  }
}

TEST(InputDecoder, IncompleteSequenceIsDroppedAtItsDeadline) {
  InputDecoder decoder;
  RecordingSink sink;
  decoder.feed("\x1b[1;", 0, sink);
  decoder.feed("x", 50, sink);
  EXPECT_EQ(sink.events, Events{"120"});
}

}  // namespace
}  // namespace vxk::platform::terminal
