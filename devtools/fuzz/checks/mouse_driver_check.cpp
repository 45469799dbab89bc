#include "mouse_driver_check.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "fuzz_input.h"
#include "platform/current.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/registers.h"
#include "vxk/interrupts.h"
#include "vxk/pc_services.h"

namespace vxk::fuzz {

namespace {

using platform::CpuRegisters;
using platform::Machine;
using platform::MouseDriver;

// The functions the driver offers, and a few on either side that it does not.
constexpr std::uint16_t kFunctions[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x07, 0x08,  0x09,
                                        0x0A, 0x0B, 0x0C, 0x10, 0x14, 0x15, 0x16, 0x17,  0x18,
                                        0x1F, 0x20, 0x21, 0x22, 0x24, 0x25, 0x4D, 0xFFFF};
constexpr std::uint16_t kOffered[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x07, 0x08, 0x0A,
                                      0x10, 0x15, 0x16, 0x17, 0x20, 0x21, 0x24};
constexpr std::uint16_t kSnapshotBytes = MouseDriver::kStateSize;

bool Offered(std::uint16_t function) {
  return std::find(std::begin(kOffered), std::end(kOffered), function) != std::end(kOffered);
}

// A clock that moves on at every reading; nothing else comes from outside.
class QuietHost : public platform::Host {
 public:
  std::uint32_t clockHundredths() override { return ++clock_; }
  void poll(Machine&) override {}

 private:
  std::uint32_t clock_ = 0;
};

// What a block of conventional memory should hold, as far as this run knows.
struct Block {
  std::uint16_t segment;
  std::vector<std::uint8_t> bytes;
  std::uint32_t start() const { return std::uint32_t{segment} * 16; }
  std::uint32_t end() const { return start() + static_cast<std::uint32_t>(bytes.size()); }
};

CpuRegisters Registers(FuzzInput& in) {
  CpuRegisters regs;
  regs.ax = in.word();
  regs.bx = in.word();
  regs.cx = in.word();
  regs.dx = in.word();
  regs.bp = in.word();
  regs.si = in.word();
  regs.di = in.word();
  regs.flags = in.word();
  regs.ds = in.word();
  regs.es = in.word();
  return regs;
}

class Run {
 public:
  explicit Run(bool mouse) : machine_(host_, Machine::Options{mouse}), installation_(machine_) {}

  void step(FuzzInput& in);
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  const MouseDriver& driver() const { return machine_.mouseDriver(); }
  void raise(std::uint8_t number, CpuRegisters& regs);
  void callInterrupt(FuzzInput& in, bool extended);
  void saveOrRestore(FuzzInput& in, bool save);
  void write(FuzzInput& in);
  void hideOrShow(FuzzInput& in);
  std::uint16_t someSegment(FuzzInput& in);

  void afterCall(std::uint8_t number, const CpuRegisters& before, const CpuRegisters& after);
  void afterMouseCall(const CpuRegisters& before, const CpuRegisters& after);
  void afterDosCall(const CpuRegisters& before, const CpuRegisters& after);
  void checkMemory(const CpuRegisters* save);
  void checkDriver();
  void fail(const std::string& what) {
    if (!failure_) failure_ = what;
  }

  QuietHost host_;
  Machine machine_;
  platform::MachineInstallation installation_;
  std::vector<Block> blocks_;
  bool stormed_ = false;  // a run of tens of thousands of hides or shows
  std::optional<std::string> failure_;
};

void Run::step(FuzzInput& in) {
  const int kind = in.byte() % 10;
  switch (kind) {
    case 0: {
      CpuRegisters regs = Registers(in);
      const std::uint8_t pick = in.byte();
      if (pick < 224) regs.ax = kFunctions[pick % std::size(kFunctions)];
      raise(kMouseInterrupt, regs);
      break;
    }
    case 1:
      callInterrupt(in, false);
      break;
    case 2:
      callInterrupt(in, true);
      break;
    case 3: {
      CpuRegisters regs;
      regs.ax = AxFor(DosFunction::AllocateMemory);
      regs.bx = in.byte() % 8 == 0 ? in.word() : in.byte();  // paragraphs
      raise(kDosInterrupt, regs);
      break;
    }
    case 4: {
      CpuRegisters regs;
      regs.ax = AxFor(DosFunction::FreeMemory);
      regs.es = someSegment(in);
      raise(kDosInterrupt, regs);
      break;
    }
    case 5:
    case 6:
      saveOrRestore(in, kind == 5);
      break;
    case 7:
      write(in);
      break;
    case 8:
      hideOrShow(in);
      break;
    case 9:
      if (in.byte() % 2 == 0) {
        const auto row = static_cast<std::int16_t>(in.word());
        machine_.mouseDriver().pointerMovedToCell(row, static_cast<std::int16_t>(in.word()));
      } else {
        machine_.mouseDriver().buttonsChanged(in.word());
      }
      checkMemory(nullptr);
      checkDriver();
      break;
  }
}

// A block's segment, one that names a byte inside or just beyond a block
// through another segment, or any segment at all.
std::uint16_t Run::someSegment(FuzzInput& in) {
  const std::uint8_t how = in.byte();
  if (blocks_.empty() || how % 4 == 3) return in.word();
  const Block& block = blocks_[in.byte() % blocks_.size()];
  if (how % 4 == 0) return block.segment;
  return static_cast<std::uint16_t>(block.segment + in.byte() % 8 - 2);
}

void Run::raise(std::uint8_t number, CpuRegisters& regs) {
  const CpuRegisters before = regs;
  machine_.raiseInterrupt(number, regs);
  afterCall(number, before, regs);
}

// Through the public register blocks: any interrupt number, the segments
// kept (FFFFh) or given.
void Run::callInterrupt(FuzzInput& in, bool extended) {
  const CpuRegisters given = Registers(in);
  const std::uint8_t pick = in.byte();
  auto number = static_cast<std::int16_t>(pick < 128   ? kMouseInterrupt
                                          : pick < 160 ? kDosInterrupt
                                          : pick < 192 ? kVideoInterrupt
                                                       : in.word());
  const std::int16_t asked = number;
  CpuRegisters before = given;
  before.flags &= 0x0FD5;
  before.ds = machine_.ds();
  before.es = machine_.es();
  CpuRegisters after;
  if (extended) {
    mouse::RegBlockX block{given.ax, given.bx, given.cx,    given.dx, given.bp,
                           given.si, given.di, given.flags, given.ds, given.es};
    if (in.byte() % 4 == 0) block.es = 0xFFFF;
    if (block.ds != 0xFFFF) before.ds = block.ds;
    if (block.es != 0xFFFF) before.es = block.es;
    mouse::CallInterruptX(number, block, block);
    after = {block.ax, block.bx, block.cx,    block.dx, block.bp,
             block.si, block.di, block.flags, block.ds, block.es};
  } else {
    mouse::RegBlock block{given.ax, given.bx, given.cx, given.dx,
                          given.bp, given.si, given.di, given.flags};
    mouse::CallInterrupt(number, block, block);
    after = {block.ax, block.bx, block.cx,    block.dx,      block.bp,
             block.si, block.di, block.flags, machine_.ds(), machine_.es()};
  }
  if (asked < 0 || asked > 255) {
    if (number != -1) fail("an interrupt number out of range did not become -1");
    checkMemory(nullptr);
    return;
  }
  afterCall(static_cast<std::uint8_t>(asked), before, after);
}

// A save or restore at an address inside a block, across its end, in
// front of it or anywhere.
void Run::saveOrRestore(FuzzInput& in, bool save) {
  CpuRegisters regs;
  regs.ax = AxFor(save ? MouseFunction::SaveState : MouseFunction::RestoreState);
  regs.es = someSegment(in);
  regs.dx = in.byte() % 4 == 0 ? in.word() : in.byte();
  raise(kMouseInterrupt, regs);
}

// Bytes of the fuzzer's choosing in a block, now and then behind a
// snapshot's signature, so that restores get past it and meet the values.
void Run::write(FuzzInput& in) {
  if (blocks_.empty()) return;
  Block& block = blocks_[in.byte() % blocks_.size()];
  const std::size_t at = in.byte() % block.bytes.size();
  std::string bytes(in.take(in.byte() % 40));
  if (in.byte() % 2 == 0) bytes.insert(0, "VXMS\x01", 5);
  const std::size_t n = std::min(bytes.size(), block.bytes.size() - at);
  const auto memory = machine_.memory().at(block.segment, 0, block.bytes.size());
  std::copy_n(bytes.begin(), n, memory.begin() + static_cast<std::ptrdiff_t>(at));
  std::copy_n(bytes.begin(), n, block.bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Thousands of hides or shows: the counter stops at its limits.
void Run::hideOrShow(FuzzInput& in) {
  const bool hide = in.byte() % 2 == 0;
  // Now and then enough to go from one limit to the other: some 32768
  // calls, which take a thousand times as long as a step of another kind,
  // so once a run (a snapshot the fuzzer forges can set any level as well).
  const std::uint8_t many = in.byte();
  const bool storm = many % 32 == 0 && !stormed_;
  stormed_ = stormed_ || storm;
  const int count = storm ? 32668 + in.byte() : many % 16;
  const int level = driver().cursorLevel();
  CpuRegisters regs;
  for (int i = 0; i < count; ++i) {
    regs.ax = AxFor(hide ? MouseFunction::HideCursor : MouseFunction::ShowCursor);
    machine_.raiseInterrupt(kMouseInterrupt, regs);
  }
  if (!machine_.mousePresent()) return;
  const int expected = hide ? std::max(-32768, level - count) : std::min(0, level + count);
  if (driver().cursorLevel() != expected) {
    fail("after " + std::to_string(count) + (hide ? " hides" : " shows") + " from " +
         std::to_string(level) + " the counter is " + std::to_string(driver().cursorLevel()) +
         ", not " + std::to_string(expected));
  }
  checkDriver();
}

void Run::afterCall(std::uint8_t number, const CpuRegisters& before, const CpuRegisters& after) {
  const bool save = number == kMouseInterrupt && machine_.mousePresent() &&
                    before.ax == AxFor(MouseFunction::SaveState);
  if (number == kMouseInterrupt) afterMouseCall(before, after);
  if (number == kDosInterrupt) afterDosCall(before, after);
  checkMemory(save ? &before : nullptr);
  checkDriver();
}

void Run::afterMouseCall(const CpuRegisters& before, const CpuRegisters& after) {
  const std::uint16_t function = before.ax;
  CpuRegisters expected = before;  // what the registers come back as
  if (!machine_.mousePresent() || !Offered(function)) {
    if (after != before) fail("a call the driver does not answer changed the registers");
    return;
  }
  switch (static_cast<MouseFunction>(function)) {
    case MouseFunction::Reset:
    case MouseFunction::SoftwareReset:
      expected.ax = 0xFFFF;
      expected.bx = MouseDriver::kButtons;
      if (driver().cursorLevel() != -1) fail("a reset left the cursor shown");
      break;
    case MouseFunction::PositionAndButtons:
      expected.bx = driver().buttons();
      expected.cx = static_cast<std::uint16_t>(driver().x() / 8 * 8);
      expected.dx = static_cast<std::uint16_t>(driver().y() / 8 * 8);
      if ((after.bx & ~7) != 0) fail("buttons reported that the mouse does not have");
      break;
    case MouseFunction::StateSize:
      expected.bx = kSnapshotBytes;
      break;
    case MouseFunction::Version:
      expected.bx = MouseDriver::kVersion;
      expected.cx = MouseDriver::kTypeAndIrq;
      break;
    default:
      break;
  }
  if (after != expected)
    fail("function " + std::to_string(function) + " gave unexpected registers");
}

// Keeps the list of blocks as the operating system reports them.
void Run::afterDosCall(const CpuRegisters& before, const CpuRegisters& after) {
  const bool failed = (after.flags & kCarryFlag) != 0;
  const auto found = std::find_if(blocks_.begin(), blocks_.end(),
                                  [&](const Block& b) { return b.segment == before.es; });
  switch (static_cast<DosFunction>(before.ah())) {
    case DosFunction::AllocateMemory:
      if (!failed) {
        const std::size_t bytes = std::max<std::size_t>(std::size_t{before.bx} * 16, 1);
        Block block{after.ax, std::vector<std::uint8_t>(bytes, 0)};
        for (const Block& other : blocks_) {
          if (block.start() < other.end() && other.start() < block.end()) {
            fail("an allocated block overlaps another");
          }
        }
        blocks_.push_back(std::move(block));
      }
      break;
    case DosFunction::FreeMemory:
      if (failed == (found != blocks_.end())) fail("a free that went the wrong way");
      if (!failed && found != blocks_.end()) blocks_.erase(found);
      break;
    default:
      break;
  }
}

// Only a save writes, only its 32 bytes, and only when they lie inside one
// block. Every byte of every block is compared with what it should hold.
void Run::checkMemory(const CpuRegisters* save) {
  std::uint32_t from = 0, to = 0;  // the bytes the save may write, as addresses
  if (save != nullptr) {
    from = std::uint32_t{save->es} * 16 + save->dx;
    to = from + kSnapshotBytes;
    const bool inside = std::any_of(blocks_.begin(), blocks_.end(), [&](const Block& b) {
      return b.start() <= from && to <= b.end();
    });
    if (!inside) from = to = 0;
  }
  for (Block& block : blocks_) {
    const auto memory = machine_.memory().at(block.segment, 0, block.bytes.size());
    if (memory.size() != block.bytes.size()) {
      fail("a block is no longer there");
      return;
    }
    // The block's bytes before, within and after the save's.
    const std::size_t size = block.bytes.size();
    const std::size_t first = std::clamp<std::int64_t>(std::int64_t{from} - block.start(), 0, size);
    const std::size_t last = std::clamp<std::int64_t>(std::int64_t{to} - block.start(), 0, size);
    if (std::memcmp(memory.data(), block.bytes.data(), first) != 0 ||
        std::memcmp(memory.data() + last, block.bytes.data() + last, size - last) != 0) {
      fail("a byte of memory changed outside a save's 32 bytes, in the block at segment " +
           std::to_string(block.segment));
      return;
    }
    std::copy(memory.begin() + first, memory.begin() + last, block.bytes.begin() + first);
    if (last - first == kSnapshotBytes && std::memcmp(&block.bytes[first], "VXMS", 4) != 0) {
      fail("a save inside a block did not write a snapshot");
    }
  }
}

// What holds after any step.
void Run::checkDriver() {
  const MouseDriver& d = driver();
  const auto& limits = d.limits();
  if (limits.minX > limits.maxX || limits.minY > limits.maxY) fail("the limits crossed");
  const auto inside = [](int value, int low, int high, int screen) {
    return value >= std::clamp(low, 0, screen - 1) && value <= std::clamp(high, 0, screen - 1);
  };
  if (!inside(d.x(), limits.minX, limits.maxX, MouseDriver::kScreenWidth) ||
      !inside(d.y(), limits.minY, limits.maxY, MouseDriver::kScreenHeight)) {
    fail("the pointer at " + std::to_string(d.x()) + "," + std::to_string(d.y()) +
         " is off the screen or outside its limits");
  }
  if (d.cursorLevel() > 0 || d.cursorLevel() < -32768) fail("the show/hide counter out of range");
  if (d.cursorShown() && d.cursorLevel() != 0) fail("the cursor shown while hidden");
  const int cell = d.overlay().cellIndex;
  if (cell < 0 || cell >= platform::kCells) fail("the cursor's cell is off the page");
  if (d.queuedButtonChanges() > MouseDriver::kMaxQueuedChanges) fail("the button queue grew");
}

}  // namespace

std::optional<std::string> CheckMouseDriverInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  Run run((in.byte() & 1) == 0);
  for (int step = 1; !in.empty(); ++step) {
    run.step(in);
    if (run.failure()) return *run.failure() + " (step " + std::to_string(step) + ")";
  }
  return std::nullopt;
}

}  // namespace vxk::fuzz
