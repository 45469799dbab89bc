// The text rules: characters from codes, repetition, numbers as text,
// tails, upper-casing, joining, comparison and fixed-length strings.

#include "screen/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stop_check.h"
#include "support/headless_pc.h"

namespace vxk::screen {
namespace {

using testing::HeadlessPc;
using testing::RunExpectingStop;

TEST(TextRules, BuildTheExpectedBytes) {
  HeadlessPc pc;
  const struct {
    const char* name;
    std::function<std::string()> build;
    std::string expected;
  } cases[] = {
      {"code 0", [] { return Chr(0); }, std::string(1, '\0')},
      {"code 255", [] { return Chr(255); }, "\xFF"},
      {"repeat count 0", [] { return RepeatChar(0, 65); }, ""},
      {"repeat uses the code's low byte", [] { return RepeatChar(3, 256 + 65); }, "AAA"},
      {"repeat of a negative code", [] { return RepeatChar(2, -1); }, "\xFF\xFF"},
      {"number 2", [] { return NumberText(2); }, " 2"},
      {"number 0", [] { return NumberText(0); }, " 0"},
      {"number -7", [] { return NumberText(-7); }, "-7"},
      {"largest number", [] { return NumberText(32767); }, " 32767"},
      {"smallest number", [] { return NumberText(-32768); }, "-32768"},
      {"tail drops the blank", [] { return Tail(NumberText(6), 2); }, "6"},
      {"tail from 1", [] { return Tail("abc", 1); }, "abc"},
      {"tail just past the end", [] { return Tail(" 6", 3); }, ""},
      {"tail far past the end", [] { return Tail("abc", 32767); }, ""},
      {"upper-casing", [] { return UpperCase("az AZ @[`{ 09 \x84\xE1\xFF"); },
       "AZ AZ @[`{ 09 \x84\xE1\xFF"},
      {"joining",
       [] {
         return Join({"ab", "", "cd"});
       },
       "abcd"},
      {"joining up to the limit",
       [] {
         return Join({std::string(32766, 'x'), "y"}).substr(32765);
       },
       "xy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.build(), c.expected);
  }
}

TEST(TextRules, ArgumentsOutOfRangeStopTheProgram) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"code 256", [] { Chr(256); }},
      {"code -1", [] { Chr(-1); }},
      {"negative repeat count", [] { RepeatChar(-1, 32); }},
      {"repeat longer than a string", [] { RepeatChar(32768, 32); }},
      {"tail from 0", [] { Tail("abc", 0); }},
      {"tail from a negative position", [] { Tail("", -5); }},
      {"joined text over 32767 bytes",
       [] {
         Join({std::string(32767, 'x'), "y"});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc;
    const auto outcome = RunExpectingStop(pc, c.call, "Illegal function call");
    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(outcome.reportRow, 2);
  }
}

TEST(TextRules, CompareBytesAsUnsignedAndPrefixesFirst) {
  const struct {
    std::string a, b;
    int sign;
  } cases[] = {
      {"", "", 0},
      {"abc", "abc", 0},
      {"abc", "abd", -1},
      {"b", "abc", 1},
      {"ab", "abc", -1},
      {"abc", "ab", 1},
      {"", "a", -1},
      {"\x80", "a", 1},
      {"Z", "a", -1},
      {"a ", "a", 1},
      {std::string(1, '\0'), "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.a + "\" vs \"" + c.b + "\"");
    const int result = Compare(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
}

TEST(FixedLengthString, AlwaysHoldsItsLength) {
  FixedString four(4, "ab");
  EXPECT_EQ(four.str(), "ab  ");
  four = "abcdef";
  EXPECT_EQ(four.str(), "abcd");
  four = "x";
  EXPECT_EQ(four.str(), "x   ") << "a shorter text must not keep bytes of the previous one";
  four = four.view().substr(1);
  EXPECT_EQ(four.str(), "    ");

  FixedString slot(4000);
  EXPECT_EQ(slot.str(), std::string(4000, ' '));
  std::string longer(4001, 'a');
  longer.back() = 'b';
  slot = longer;
  EXPECT_EQ(slot.str(), std::string(4000, 'a'));
}

}  // namespace
}  // namespace vxk::screen
