// libFuzzer target: the renderer on any sequence of pages, cursors, sizes
// and styles. A broken rule stops the run as a crash, so the fuzzer keeps it.

#include <cstdio>
#include <cstdlib>

#include "fuzz/checks/renderer_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto broken = vxk::fuzz::CheckRendererInput(data, size)) {
    std::fprintf(stderr, "renderer: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
