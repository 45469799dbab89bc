// libFuzzer target: the mouse driver's register interface with any calls,
// registers and memory. A broken promise stops the run as a crash, so the
// fuzzer keeps it.

#include <cstdio>
#include <cstdlib>

#include "fuzz/checks/mouse_driver_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto broken = vxk::fuzz::CheckMouseDriverInput(data, size)) {
    std::fprintf(stderr, "mouse driver: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
