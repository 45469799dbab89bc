#pragma once
// The headless machine's host: a virtual clock and a script of input in
// place of a terminal. Every poll of the program moves the clock on by one
// hundredth of a second, so waits that would take minutes pass in
// microseconds, and scripted keys, mouse movements and checks happen at the
// polls where their time has come. No test sleeps.

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/host.h"
#include "platform/machine.h"
#include "vxk/headless_stall.h"

namespace vxk::platform {

class HeadlessHost : public Host {
 public:
  static constexpr std::uint32_t kDay = 24u * 60u * 60u * 100u;
  using Action = std::function<void(Machine&)>;
  using Condition = std::function<bool(const Machine&)>;

  /// The clock starts at `startHundredths` past midnight (09:00 by default).
  explicit HeadlessHost(std::uint32_t startHundredths = 9u * 3600u * 100u);

  std::uint32_t clockHundredths() override;
  void poll(Machine& machine) override;

  // --- The script -----------------------------------------------------------
  // Steps run in order. A step runs at the first poll at which `seconds` of
  // virtual time have passed since the previous step ran (or since the start)
  // and, for `when`, its condition holds. Steps that are due together run in
  // the same poll.

  HeadlessHost& after(double seconds, Action action);
  HeadlessHost& when(Condition condition, Action action);

  // Conveniences built on `after`.
  HeadlessHost& key(double seconds, PcKey key);
  HeadlessHost& character(double seconds, char c);
  HeadlessHost& extendedKey(double seconds, std::uint8_t scanCode);
  HeadlessHost& moveMouse(double seconds, int row, int column);
  HeadlessHost& mouseButtons(double seconds, std::uint16_t bits);
  /// A press of `bits` and the release of all buttons, both in one poll.
  HeadlessHost& click(double seconds, std::uint16_t bits);

  bool scriptDone() const { return steps_.empty(); }
  std::size_t stepsLeft() const { return steps_.size(); }

  // --- The clock ------------------------------------------------------------

  void setClock(std::uint32_t hundredthsSinceMidnight);
  /// Virtual hundredths since the host was made.
  std::uint64_t elapsed() const { return elapsed_; }
  std::uint64_t polls() const { return polls_; }
  /// How long the program may poll with the script run out (default 1 hour)
  /// before a poll throws HeadlessStall.
  void setStallLimit(std::uint32_t hundredths) { stallLimit_ = hundredths; }

 private:
  struct Step {
    std::uint64_t delay;
    Condition condition;
    Action action;
  };
  bool due(const Step& step, const Machine& machine) const;

  std::uint32_t clock_;
  std::uint64_t elapsed_ = 0;
  std::uint64_t polls_ = 0;
  std::uint64_t lastStepAt_ = 0;
  std::uint32_t stallLimit_ = 3600u * 100u;
  std::deque<Step> steps_;
};

}  // namespace vxk::platform
