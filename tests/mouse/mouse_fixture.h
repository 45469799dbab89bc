#pragma once
// A headless PC with a mouse driver, and a record of which driver functions
// the routines under test called.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mouse_driver.h"
#include "support/headless_pc.h"

namespace vxk::mouse {

class MouseRoutinesTest : public ::testing::Test {
 protected:
  vxk::testing::HeadlessPc& pc() { return *pc_; }
  platform::MouseDriver& driver() { return pc_->machine.mouseDriver(); }
  /// Replaces the machine with a new one: driver and routines start afresh.
  void restart() {
    pc_.reset();
    pc_ = std::make_unique<vxk::testing::HeadlessPc>();
    mark_ = 0;
  }

  /// The driver shows `bits` from the next position query on. The state shown
  /// so far first gets the second report that the driver gives every state,
  /// as the position query of a caller that asks twice per pass would take it.
  void buttonsForNextCall(std::uint16_t bits) {
    platform::CpuRegisters query;
    query.ax = 0x0003;
    driver().handle(query);
    driver().buttonsChanged(bits);
  }

  /// Starts a new record of driver calls.
  void mark() { mark_ = driver().totalCalls(); }
  /// The driver functions called since mark(), in order.
  std::vector<std::uint16_t> callsSinceMark() {
    const auto& recent = driver().recentCalls();
    const std::size_t count = driver().totalCalls() - mark_;
    EXPECT_LE(count, recent.size()) << "too many calls to keep in order";
    return {recent.end() - static_cast<std::ptrdiff_t>(std::min(count, recent.size())),
            recent.end()};
  }

 private:
  std::unique_ptr<vxk::testing::HeadlessPc> pc_ = std::make_unique<vxk::testing::HeadlessPc>();
  std::uint32_t mark_ = 0;
};

using Calls = std::vector<std::uint16_t>;

}  // namespace vxk::mouse
