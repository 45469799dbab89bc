// The centring column.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_pc.h"
#include "tools/tools.h"

namespace vxk::tools {
namespace {

TEST(CtrTest, CentresOnEightyColumnsWithHalvesToEven) {
  struct Case {
    int length;
    float column;
  };
  testing::HeadlessPc pc;
  // Odd lengths put the middle character on column 40 for 1, 5, 9, ... and
  // on 39 for 3, 7, 11, ...: the half goes to the even column.
  for (const Case& c :
       {Case{0, 40}, Case{1, 40}, Case{3, 38}, Case{20, 30}, Case{25, 28}, Case{29, 26},
        Case{41, 20}, Case{42, 19}, Case{43, 18}, Case{44, 18}, Case{45, 18}, Case{61, 10},
        Case{79, 0}, Case{80, 0}, Case{81, 0}, Case{82, -1}, Case{200, -60}}) {
    EXPECT_EQ(Ctr(std::string(static_cast<std::size_t>(c.length), 'x')), c.column)
        << "length " << c.length;
  }
}

}  // namespace
}  // namespace vxk::tools
