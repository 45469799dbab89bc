// Page files and the command that renders them: what is read back, which
// files are refused and how, and that the command sends exactly our
// renderer's frames.

#include "bench/page_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/hosts/terminal/renderer.h"
#include "platform/page_cell.h"

namespace vxk::bench {
namespace {

namespace fs = std::filesystem;

class PageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vxk-pages-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string withBytes(const std::string& name, std::size_t size) const {
    std::ofstream(path(name), std::ios::binary) << std::string(size, '\x17');
    return path(name);
  }

  fs::path dir_;
};

platform::TextPage Page(std::uint8_t character, std::uint8_t attribute) {
  platform::TextPage page;
  platform::FillPage(page, {character, attribute});
  return page;
}

TEST_F(PageFileTest, PagesComeBackAsWritten) {
  Frames frames{Page('a', 0x17), Page('\xDB', 0x9C)};
  frames[1][3999] = 0x4F;
  ASSERT_FALSE(WritePages(path("two.pages"), frames));
  Frames read{Page('x', 0)};
  ASSERT_FALSE(ReadPages(path("two.pages"), read));
  EXPECT_EQ(read, frames);

  ASSERT_FALSE(ReadPages(withBytes("empty.pages", 0), read));
  EXPECT_TRUE(read.empty()) << "an empty file is an empty sequence";
}

TEST_F(PageFileTest, RefusesFilesThatAreNotWholePages) {
  struct Case {
    std::string file;
    std::string reason;
  };
  const Case cases[] = {
      {withBytes("short.pages", 3999), "3999 bytes, not a whole number of 4000-byte pages"},
      {withBytes("long.pages", 8001), "8001 bytes, not a whole number of 4000-byte pages"},
      {path("missing.pages"), "cannot read"},
      {dir_.string(), "cannot read"},
  };
  for (const Case& c : cases) {
    Frames frames{Page('x', 0)};
    const auto error = ReadPages(c.file, frames);
    ASSERT_TRUE(error) << c.file;
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    EXPECT_NE(error->find(c.file), std::string::npos) << "names the file: " << *error;
    EXPECT_TRUE(frames.empty());
  }
}

TEST(FrameRecorderTest, KeepsAFrameOnlyWhenTheShownScreenChanges) {
  FrameRecorder recorder;
  const platform::TextPage page = Page(' ', 0x17);
  platform::MouseDriver::CursorOverlay cursor{true, 81, 0x00FF, 0x7000};
  recorder.offer(page, {});
  recorder.offer(page, {});
  recorder.offer(page, cursor);
  cursor.visible = false;
  recorder.offer(page, cursor);
  ASSERT_EQ(recorder.frames().size(), 3u);
  EXPECT_EQ(platform::CellAt(recorder.frames()[1], 81), (platform::Cell{' ', 0x70}))
      << "the cursor is drawn into its cell";
  EXPECT_EQ(recorder.frames()[2], page);
}

struct CommandResult {
  int status;
  std::string out, err;
};

std::string Slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RenderPagesCommandTest : public PageFileTest {
 protected:
  CommandResult run(const std::string& arguments) const {
    const std::string command =
        std::string(VXK_RENDER_PAGES) + " " + arguments + " >" + path("out") + " 2>" + path("err");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(path("out")), Slurp(path("err"))};
  }
};

TEST_F(RenderPagesCommandTest, SendsOurRenderersFramesForEachPalette) {
  Frames frames{Page(' ', 0x17), Page(' ', 0x17), Page('\xC9', 0x9E)};
  platform::SetCell(frames[1], 500, {'X', 0x17});
  ASSERT_FALSE(WritePages(path("in.pages"), frames));
  const std::pair<const char*, platform::terminal::RenderStyle> styles[] = {
      {"", {}},
      {"--palette=vga", {Palette::Vga, false}},
      {"--palette=16", {Palette::Sixteen, false}},
      {"--palette=linux", {Palette::Linux, false}},
      {"--palette=mono --ascii", {Palette::Mono, true}},
  };
  for (const auto& [options, style] : styles) {
    platform::terminal::Renderer renderer;
    renderer.resize({25, 80});
    renderer.setStyle(style);
    std::string expected;
    for (const auto& page : frames) expected += renderer.frame(page, {});
    const CommandResult result = run(std::string(options) + " " + path("in.pages"));
    EXPECT_EQ(result.status, 0) << options << ": " << result.err;
    EXPECT_EQ(result.out, expected) << options;
  }
}

TEST_F(RenderPagesCommandTest, RefusesBadFilesAndArguments) {
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {withBytes("odd.pages", 4001), 1, "not a whole number of 4000-byte pages"},
      {path("missing.pages"), 1, "cannot read"},
      {"", 2, "Usage"},
      {"--palette=sepia " + withBytes("one.pages", 4000), 2, "Usage"},
      {"a.pages b.pages", 2, "Usage"},
  };
  for (const Case& c : cases) {
    const CommandResult result = run(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << ": " << result.err;
    EXPECT_TRUE(result.out.empty()) << c.arguments;
  }
}

}  // namespace
}  // namespace vxk::bench
