// vxk-file-picker --self-check: scripted picks on a headless machine, so a
// build proves that it links and runs without a terminal.

#include <vxk/vxk.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "picker.h"

namespace {

struct Case {
  const char* what;
  bool mouse;
  std::vector<std::string> names;
  std::function<void(vxk::HeadlessSession&)> script;  // runs once the list shows
  std::optional<std::string> expected;
};

std::vector<std::string> ManyNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("file" + std::to_string(100 + i) + ".txt");
  return names;
}

const std::vector<std::string> kThree = {"alpha.txt", "beta.txt", "gamma.txt"};

std::vector<Case> Cases() {
  using namespace vxk::keys;
  return {
      {"arrow keys and Enter", true, kThree,
       [](vxk::HeadlessSession& pc) {
         pc.key(0.1, kDown).key(0.1, kDown).key(0.1, kUp).key(0.1, kEnter);
       },
       "beta.txt"},
      {"a click marks, a second click chooses", true, kThree,
       [](vxk::HeadlessSession& pc) {
         pc.moveMouse(0.1, kPickerFirstRow + 2, kPickerLeft + 5).click(0.1).click(0.1);
       },
       "gamma.txt"},
      {"a click outside the list does nothing", true, kThree,
       [](vxk::HeadlessSession& pc) {
         pc.moveMouse(0.1, 24, 70).click(0.1).click(0.1).key(0.1, kEnter);
       },
       "alpha.txt"},
      {"without a mouse, clicks are not seen", false, kThree,
       [](vxk::HeadlessSession& pc) {
         pc.moveMouse(0.1, kPickerFirstRow + 1, kPickerLeft + 5).click(0.1).click(0.1);
         pc.key(0.1, kEnter);
       },
       "alpha.txt"},
      {"End, Up and Page Up scroll a long list", true, ManyNames(40),
       [](vxk::HeadlessSession& pc) {
         pc.key(0.1, kEnd).key(0.1, kUp).key(0.1, kPageUp).key(0.1, kEnter);
       },
       "file122.txt"},
      {"Esc leaves without a choice", true, kThree,
       [](vxk::HeadlessSession& pc) { pc.key(0.1, kDown).key(0.1, kEscape); }, std::nullopt},
      {"an empty folder offers nothing to choose",
       true,
       {},
       [](vxk::HeadlessSession& pc) { pc.key(0.1, kEnter).key(0.1, kEscape); },
       std::nullopt},
  };
}

std::string Show(const std::optional<std::string>& name) {
  return name ? "\"" + *name + "\"" : "nothing";
}

// The window and the status line as they stand once the list is drawn.
bool DrawnAsMeant(const vxk::HeadlessSession& pc, bool anyNames) {
  const bool frame = pc.charAt(kPickerTop, kPickerLeft) == 201;  // double-line corner
  const bool marked = (pc.attrAt(kPickerFirstRow, kPickerLeft + 2) == 0x1F) == anyNames;
  const bool status = pc.row(25).find("Enter choose") != std::string::npos;
  return frame && marked && status;
}

}  // namespace

int SelfCheck() {
  int failures = 0;
  for (const Case& c : Cases()) {
    vxk::HeadlessSession pc(vxk::HeadlessSession::Options{c.mouse});
    bool drawn = false;
    pc.when([&] { return pc.shows("Vexkit file picker"); },
            [&] { drawn = DrawnAsMeant(pc, !c.names.empty()); });
    c.script(pc);
    std::optional<std::string> chosen;
    try {
      pc.run([&] { chosen = PickName(c.names, "test"); });
    } catch (const vxk::HeadlessStall& stall) {
      std::printf("FAIL %s: %s\n", c.what, stall.what());
      ++failures;
      continue;
    }
    if (chosen != c.expected || !drawn || !pc.scriptDone()) {
      std::printf("FAIL %s: chose %s, expected %s%s%s\n", c.what, Show(chosen).c_str(),
                  Show(c.expected).c_str(), drawn ? "" : "; window or status line not drawn",
                  pc.scriptDone() ? "" : "; left before the script ended");
      ++failures;
    } else {
      std::printf("ok   %s\n", c.what);
    }
  }
  std::printf("%s\n", failures == 0 ? "self-check passed" : "self-check FAILED");
  return failures == 0 ? 0 : 1;
}
