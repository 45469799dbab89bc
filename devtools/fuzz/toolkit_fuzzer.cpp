// libFuzzer target: the toolkit's routines with hostile arguments. A call
// that ends other than as documented stops the run as a crash, so the
// fuzzer keeps it.

#include <cstdio>
#include <cstdlib>

#include "fuzz/checks/toolkit_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto broken = vxk::fuzz::CheckToolkitInput(data, size)) {
    std::fprintf(stderr, "toolkit: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
