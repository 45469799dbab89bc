#pragma once
// Collects what the input decoder produces as short readable words:
// "97" for a character key, "0:72" for an extended key, "mouse r5 c10 b1"
// for a mouse report, "report r2 c5" for a cursor position report.

#include <string>
#include <vector>

#include "platform/hosts/terminal/input_decoder.h"

namespace vxk::testing {

class RecordingSink : public platform::terminal::InputSink {
 public:
  void onKey(platform::PcKey key) override {
    events.push_back(key.character != 0 ? std::to_string(key.character)
                                        : "0:" + std::to_string(key.scanCode));
  }
  void onMouse(const platform::terminal::MouseReport& r) override {
    events.push_back("mouse r" + std::to_string(r.row) + " c" + std::to_string(r.column) + " b" +
                     std::to_string(r.buttons));
  }
  void onCursorReport(int row, int column) override {
    events.push_back("report r" + std::to_string(row) + " c" + std::to_string(column));
  }
  std::vector<std::string> events;
};

}  // namespace vxk::testing
