#include <algorithm>
#include <string>

#include "screen/console.h"
#include "screen/program.h"

namespace vxk::screen {

namespace {

// A value right-aligned in `width` positions, or whole after a "%" when it
// does not fit.
std::string NumericField(std::int16_t value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() > width) return "%" + digits;
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

std::string FormatUsing(std::string_view picture, std::initializer_list<std::int16_t> values) {
  return WithStringSpace([&] {
    std::string printed;
    const std::int16_t* next = values.begin();
    std::size_t at = 0;
    // Once the values are used up the rest of the picture is plain text.
    while (at < picture.size() && next != values.end()) {
      if (picture[at] != '#') {
        printed.push_back(picture[at++]);
        continue;
      }
      const std::size_t runEnd = std::min(picture.find_first_not_of('#', at), picture.size());
      printed += NumericField(*next++, runEnd - at);
      at = runEnd;
    }
    printed.append(picture.substr(at));
    return printed;
  });
}

void PrintUsing(std::string_view picture, std::initializer_list<std::int16_t> values) {
  ConsolePrint(FormatUsing(picture, values));
  ConsoleNewLine();
}

}  // namespace vxk::screen
