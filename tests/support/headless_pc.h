#pragma once
// A headless PC installed for the duration of a test: the machine, its
// scripted host and helpers to read the page.

#include <cstdint>
#include <string>

#include "platform/current.h"
#include "platform/hosts/headless/headless.h"
#include "platform/machine.h"
#include "platform/pc_types.h"

namespace vxk::testing {

class HeadlessPc {
 public:
  explicit HeadlessPc(bool mousePresent = true);

  platform::HeadlessHost host;
  platform::Machine machine;

  platform::HeadlessHost& script() { return host; }

  // Rows 1-25 and columns 1-80; a cell off the page throws std::out_of_range.

  std::uint8_t charAt(int row, int column) const;
  std::uint8_t attrAt(int row, int column) const;
  /// `length` characters of a row from `column`, as raw code page 437 bytes.
  std::string textAt(int row, int column, int length) const;
  /// A whole row, 80 bytes.
  std::string row(int row) const { return textAt(row, 1, platform::kColumns); }
  /// Fills the page with one character and attribute.
  void fill(std::uint8_t character, std::uint8_t attribute);

 private:
  platform::MachineInstallation installation_;
};

}  // namespace vxk::testing
