// Titles: which edge, brackets or spaces, centring and the length limit.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_pc.h"
#include "window/cp437_picture.h"
#include "window/window.h"

namespace vxk::window {
namespace {

using testing::HeadlessPc;
using testing::Lines;
using testing::Picture;

struct TitleCase {
  const char* name;
  std::int16_t frame, position;
  std::string_view title;
  std::string picture;  // the window at (2, 5), 3 rows by 20 columns
};

// Lets googletest print a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
  *os << c.name;
}

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleTest, SetsTheTitleIntoItsEdge) {
  const TitleCase& c = GetParam();
  HeadlessPc pc;
  // The literal 0 for the shadow cannot bind to a non-const reference, so this call goes through
  // the rvalue overload of DoWindow.
  DoWindow(2, 5, 3, 20, 7, 0, c.frame, 0, c.title, c.position);
  EXPECT_EQ(Picture(pc, 2, 5, 3, 20), Lines(c.picture)) << c.name;
}

// Centring is done on the absolute column. At column 5 with width 20, " Abc " leaves 15 free, and
// 5 + 7.5 = 12.5 rounds to 12. Bare "Abc" leaves 17 free, and 5 + 8.5 = 13.5 rounds to 14. That is
// why the two frameless rows differ by one leading space.
INSTANTIATE_TEST_SUITE_P(Positions, TitleTest,
                         ::testing::Values(TitleCase{"0: top, spaces", 1, 0, "Abc", R"(
┌────── Abc ───────┐
│                  │
└──────────────────┘
)"},
                                           TitleCase{"1: bottom, spaces", 1, 1, "Abc", R"(
┌──────────────────┐
│                  │
└────── Abc ───────┘
)"},
                                           TitleCase{"2: top, brackets", 1, 2, "Abc", R"(
┌──────┤ Abc ├─────┐
│                  │
└──────────────────┘
)"},
                                           TitleCase{"3: bottom, brackets", 1, 3, "Abc", R"(
┌──────────────────┐
│                  │
└──────┤ Abc ├─────┘
)"},
                                           TitleCase{"4 acts as 3", 1, 4, "Abc", R"(
┌──────────────────┐
│                  │
└──────┤ Abc ├─────┘
)"},
                                           TitleCase{"-1 acts as 1", 1, -1, "Abc", R"(
┌──────────────────┐
│                  │
└────── Abc ───────┘
)"},
                                           TitleCase{"own spaces kept", 1, 0, " Ab ", R"(
┌──────  Ab  ──────┐
│                  │
└──────────────────┘
)"},
                                           TitleCase{"empty: none", 1, 2, "", R"(
┌──────────────────┐
│                  │
└──────────────────┘
)"},
                                           // Without a frame there are no brackets, and no
                                           // spaces in their place; the text alone is centred.
                                           TitleCase{"no frame, 2: bare text", 0, 2, "Abc", R"(
         Abc        
                    
                    
)"},
                                           TitleCase{"no frame, 0: spaces", 0, 0, "Abc", R"(
        Abc         
                    
                    
)"}));

// The title column is the window's column plus half the free width, and the
// sum is rounded with halves to the even neighbour.
TEST(TitleTest, CentresWithHalvesToTheEvenColumn) {
  struct Case {
    std::int16_t column, width;
    std::string_view title;
    int titleColumn;
  };
  // The expected columns fit column + (width - length - 4) / 2 for a bracketed title. For example,
  // 20 + (41 - 14) / 2 = 33.5 gives 34, 21 + 13.5 = 34.5 also gives 34, and 22 + 13.5 = 35.5 gives
  // 36.
  for (const Case& c : {Case{20, 41, "0123456789", 34}, Case{21, 41, "0123456789", 34},
                        Case{22, 41, "0123456789", 36}, Case{20, 40, "0123456789", 33},
                        Case{20, 41, "012345678", 34}}) {
    HeadlessPc pc;
    DoWindow(6, c.column, 5, c.width, 15, 4, 1, 0, c.title, 2);
    const std::string where = "column " + std::to_string(c.column) + ", width " +
                              std::to_string(c.width) + ", title " + std::string(c.title);
    // The test checks the cell before the title column as well as the three cells from it. This
    // pins down the exact start, so a title one column early or late fails.
    EXPECT_EQ(pc.charAt(6, c.titleColumn - 1), 196) << where;
    EXPECT_EQ(pc.textAt(6, c.titleColumn, 3), "\xB4 0") << where;
  }
}

TEST(TitleTest, NeedsRoomForBracketsAndAFrameCharacter) {
  struct Case {
    int length;
    bool drawn;
  };
  // With width 20, a 15-character title takes 19 cells with brackets and spaces and is drawn. A
  // 16-character title takes 20 cells and is dropped.
  for (const Case& c : {Case{15, true}, Case{16, false}, Case{30, false}}) {
    HeadlessPc pc;
    const std::string title(static_cast<std::size_t>(c.length), 'T');
    DoWindow(2, 2, 3, 20, 7, 0, 1, 0, title, 2);
    // Row 2 is the window's top edge, which is where position 2 puts the title.
    EXPECT_EQ(pc.row(2).find('T') != std::string::npos, c.drawn) << "length " << c.length;
    // Row 4 is the bottom row (2 + 3 - 1). Its left corner shows that dropping the title does not
    // stop the window being drawn.
    EXPECT_EQ(pc.charAt(4, 2), 192) << "the window is drawn either way";
  }
}

}  // namespace
}  // namespace vxk::window
