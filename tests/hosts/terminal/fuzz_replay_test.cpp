// The fuzzers' seeds and every input that once broke the decoder, the
// renderer, the mouse driver or a toolkit routine, run again through the
// fuzz targets' own checks, so the ordinary and the sanitizer builds keep
// them fixed without a fuzzer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/checks/decoder_check.h"
#include "fuzz/checks/mouse_driver_check.h"
#include "fuzz/checks/renderer_check.h"
#include "fuzz/checks/toolkit_check.h"

namespace vxk::fuzz {
namespace {

namespace fs = std::filesystem;

using Check = std::optional<std::string> (*)(const std::uint8_t*, std::size_t);

std::vector<fs::path> InputsOf(const fs::path& folder) {
  std::vector<fs::path> inputs;
  if (!fs::is_directory(folder)) return inputs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.') {
      inputs.push_back(entry.path());
    }
  }
  return inputs;
}

void Replay(const std::string& target, Check check) {
  const fs::path root = VXK_FUZZ_DIR;
  const std::vector<fs::path> seeds = InputsOf(root / "corpus" / target);
  ASSERT_FALSE(seeds.empty()) << "no seeds for " << target << " in " << root;
  std::vector<fs::path> inputs = InputsOf(root / "regressions" / target);
  inputs.insert(inputs.end(), seeds.begin(), seeds.end());
  for (const fs::path& path : inputs) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto broken = check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_FALSE(broken.has_value()) << path.string() << ": " << broken.value_or("");
  }
}

TEST(FuzzReplay, InputDecoder) {
  Replay("input_decoder", CheckDecoderInput);
}

TEST(FuzzReplay, Renderer) {
  Replay("renderer", CheckRendererInput);
}

TEST(FuzzReplay, MouseDriver) {
  Replay("mouse_driver", CheckMouseDriverInput);
}

TEST(FuzzReplay, Toolkit) {
  Replay("toolkit", CheckToolkitInput);
}

}  // namespace
}  // namespace vxk::fuzz
