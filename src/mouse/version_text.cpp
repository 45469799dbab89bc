#include "mouse/version_text.h"

namespace vxk::mouse {

std::string VersionText(std::uint16_t bx) {
  const unsigned major = bx >> 8;
  const unsigned minor = bx & 0xFF;
  return std::to_string(major) + "." + std::to_string(minor >> 4) + std::to_string(minor & 0x0F);
}

}  // namespace vxk::mouse
