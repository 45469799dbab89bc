// libFuzzer target: the input decoder on any bytes, cut into any reads at any
// times. A broken promise stops the run as a crash, so the fuzzer keeps it.

#include <cstdio>
#include <cstdlib>

#include "fuzz/checks/decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto broken = vxk::fuzz::CheckDecoderInput(data, size)) {
    std::fprintf(stderr, "input decoder: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
