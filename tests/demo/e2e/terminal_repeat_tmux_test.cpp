// REP in a real terminal: tmux 3.3 answers the question the demo asks with
// its first frame (it repeats ASCII glyphs, not multibyte ones), and the
// demo, drawing with REP where that answer allows, shows every screen as it
// does without REP, colours included.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "tmux_pane.h"

namespace vxk::testing {
namespace {

// Each REP in `bytes` (ESC [ digits b) with the byte before it.
std::string RepeatedGlyphs(std::string_view bytes) {
  std::string before;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
    if (end < bytes.size() && bytes[end] == 'b' && at > 0) before += bytes[at - 1];
  }
  return before;
}

// What a viewer sees of a pane captured with its colours (capture-pane -e):
// each cell's glyph and background, and the foreground, bold and blinking
// of those that are not blank (a blank's foreground shows nothing, and
// erasing or repeating a blank leaves different ones).
std::string Visible(std::string_view captured) {
  std::string seen;
  std::string foreground = "39", background = "49", flags;
  for (std::size_t at = 0; at < captured.size();) {
    if (captured.compare(at, 2, "\x1b[") == 0) {
      const std::size_t end = captured.find('m', at);
      if (end == std::string_view::npos) break;
      std::string_view params = captured.substr(at + 2, end - at - 2);
      at = end + 1;
      while (!params.empty()) {
        const std::size_t cut = params.find(';');
        std::string first(params.substr(0, cut));
        params = cut == std::string_view::npos ? "" : params.substr(cut + 1);
        if (first == "38" || first == "48") {  // 5;n or 2;r;g;b
          const int more = params.starts_with("5") ? 2 : 4;
          for (int i = 0; i < more && !params.empty(); ++i) {
            const std::size_t next = params.find(';');
            first += ";" + std::string(params.substr(0, next));
            params = next == std::string_view::npos ? "" : params.substr(next + 1);
          }
        }
        if (first.empty() || first == "0") {
          foreground = "39", background = "49", flags.clear();
        } else if (first.size() >= 2 && (first[0] == '3' || first[0] == '9')) {
          foreground = first;  // 30-39, 90-97, 38;...
        } else if (first.size() >= 2 && (first[0] == '4' || first.starts_with("10"))) {
          background = first;  // 40-49, 100-107, 48;...
        } else {
          flags += first + ",";
        }
      }
      continue;
    }
    const char c = captured[at];
    std::size_t length = 1;
    if ((c & 0xE0) == 0xC0) length = 2;
    if ((c & 0xF0) == 0xE0) length = 3;
    const std::string_view glyph = captured.substr(at, length);
    at += length;
    if (glyph == "\n") {
      seen += "\n";
      continue;
    }
    seen += std::string(glyph) + "/" + background;
    if (glyph != " ") seen += "/" + foreground + "/" + flags;
    seen += " ";
  }
  return seen;
}

TEST(DemoInTmux, RepWhereTmuxProvesItAndTheSameScreens) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed: the real terminal runs need it";
  const char* binary = std::getenv("VXK_DEMO_BINARY");
  ASSERT_NE(binary, nullptr) << "VXK_DEMO_BINARY must name the built vxk-demo";
  TmuxPane withRep, without;
  ASSERT_FALSE(withRep.dir().empty());
  ASSERT_FALSE(without.dir().empty());
  const std::filesystem::path log = withRep.dir() / "output";
  // Each starts once told to, so that its whole output is logged.
  for (auto [pane, choice] : {std::pair{&withRep, "auto"}, std::pair{&without, "off"}}) {
    ASSERT_TRUE(pane->start("sh -c 'read go; exec env VXK_REP=" + std::string(choice) + " " +
                            ShellQuote(binary) + "'"));
  }
  withRep.logOutput(log);
  for (TmuxPane* pane : {&withRep, &without}) pane->send("Enter");

  // The screens up to the frame styles; each wait throws away keys typed
  // before it began, so a key that changed nothing is sent again.
  std::map<TmuxPane*, std::string> shown;
  for (const char* keys : {"", "Space", "n", "Space", "Space", "Space", "Space"}) {
    SCOPED_TRACE(std::string("after '") + keys + "'");
    for (TmuxPane* pane : {&withRep, &without}) {
      auto sent = std::chrono::steady_clock::now() - std::chrono::seconds(1);
      ASSERT_TRUE(WaitUntil([&] {
        const std::string screen = pane->screen();
        if (screen != shown[pane] && screen.find("Vexkit") != std::string::npos) return true;
        if (*keys != '\0' && std::chrono::steady_clock::now() - sent > std::chrono::seconds(1)) {
          pane->send(keys);
          sent = std::chrono::steady_clock::now();
        }
        return false;
      })) << pane->screen();
    }
    EXPECT_TRUE(WaitUntil([&] {
      return Visible(withRep.screenInColour()) == Visible(without.screenInColour());
    })) << "with REP:\n"
        << withRep.screen() << "\nwithout:\n"
        << without.screen();
    for (TmuxPane* pane : {&withRep, &without}) shown[pane] = pane->screen();
  }

  const std::string output = ReadFile(log);
  ASSERT_NE(output.find("\x1b[6n"), std::string::npos) << "the question was not asked";
  const std::string repeated = RepeatedGlyphs(output);
  // The question's own two, then the frames'.
  EXPECT_GT(repeated.size(), 2u) << "tmux's answer brought no REP";
  for (std::size_t i = 2; i < repeated.size(); ++i) {
    EXPECT_LT(static_cast<unsigned char>(repeated[i]), 0x80u) << "a multibyte glyph repeated";
  }
}

}  // namespace
}  // namespace vxk::testing
