// The REP sequences in a terminal's output, for tests that check where the
// renderer used them.

#pragma once

#include <string_view>
#include <vector>

namespace vxk::testing {

// Each REP in `bytes` (ESC [ digits b) with the byte before it.
inline std::vector<unsigned char> RepeatedAfter(std::string_view bytes) {
  std::vector<unsigned char> before;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
    if (end < bytes.size() && bytes[end] == 'b' && at > 0) {
      before.push_back(static_cast<unsigned char>(bytes[at - 1]));
    }
  }
  return before;
}

}  // namespace vxk::testing
