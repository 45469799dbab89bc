#pragma once
// DemoTexts: the demonstration's 81 texts and their strictly sequential reader.

#include <string>
#include <string_view>

namespace vxk::demo {

inline constexpr int kDemoTextCount = 81;

/// Item 1 to 81 of the table; empty for any other number.
std::string_view DemoText(int item);

/// The item under the reader's cursor; the cursor moves on to the next one.
/// Reading past the last item stops the program with "Out of DATA".
std::string ReadText();

/// How many items have been read so far in this run.
int TextsRead();

}  // namespace vxk::demo
