#include "platform/machine.h"

#include <algorithm>
#include <atomic>

#include "platform/page_cell.h"
#include "vxk/pc_services.h"

namespace vxk::platform {

namespace {
std::atomic<std::uint64_t> nextSerial{1};

// Where the interrupt 33h vector points when a driver is resident.
constexpr std::uint16_t kDriverSegment = 0xC800;
constexpr std::uint16_t kDriverOffset = 0x0010;
// Where the vectors of unhooked interrupts point: the BIOS's dummy return.
constexpr std::uint16_t kBiosSegment = 0xF000;
constexpr std::uint16_t kDummyHandler = 0xFF53;
}  // namespace

Machine::Machine(Host& host, Options options)
    : host_(host), mouse_(memory_), mousePresent_(options.mousePresent), serial_(nextSerial++) {
  FillPage(page_, kBlankCell);
}

std::optional<PcKey> Machine::readKey() {
  if (keyboard_.empty()) host_.poll(*this);
  return keyboard_.take();
}

std::uint32_t Machine::timeOfDay() {
  ++clockReads_;
  host_.poll(*this);
  return host_.clockHundredths();
}

void Machine::raiseInterrupt(std::uint8_t number, CpuRegisters& regs) {
  ++raised_[number];
  switch (number) {
    case kVideoInterrupt:
      videoInterrupt(regs);
      break;
    case kDosInterrupt:
      dosInterrupt(regs);
      break;
    case kMouseInterrupt:
      if (!mousePresent_) break;  // no handler: the call returns unchanged
      if (regs.ax == AxFor(MouseFunction::PositionAndButtons)) host_.poll(*this);
      mouse_.handle(regs);
      break;
    default:
      break;
  }
}

void Machine::videoInterrupt(CpuRegisters& regs) {
  if (static_cast<VideoFunction>(regs.ah()) == VideoFunction::ScrollDown) scrollDown(regs);
}

// Function 07h: scroll the window (CH,CL)-(DH,DL) down by AL lines, filling
// the lines that come in at the top with blanks in attribute BH. AL = 0, or
// AL at least the window's height, blanks the whole window. Rows and columns
// count from 0 here, as the firmware's do, and a row is as long as the BIOS
// says the display's rows are.
void Machine::scrollDown(const CpuRegisters& regs) {
  const int columns = std::clamp<int>(bios_.columns, 1, kColumns);
  const int rows = kCells / columns;
  const int top = regs.ch(), left = regs.cl();
  const int bottom = std::min<int>(regs.dh(), rows - 1);
  const int right = std::min<int>(regs.dl(), columns - 1);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  const int lines = (regs.al() == 0 || regs.al() >= height) ? height : regs.al();
  auto indexOf = [&](int row, int column) { return row * columns + column; };
  for (int row = bottom; row >= top; --row) {
    for (int column = left; column <= right; ++column) {
      const Cell coming =
          row - lines >= top ? CellAt(page_, indexOf(row - lines, column)) : Cell{' ', regs.bh()};
      SetCell(page_, indexOf(row, column), coming);
    }
  }
}

void Machine::dosInterrupt(CpuRegisters& regs) {
  switch (static_cast<DosFunction>(regs.ah())) {
    case DosFunction::GetInterruptVector:
      interruptVector(regs);
      break;
    case DosFunction::AllocateMemory:
      allocate(regs);
      break;
    case DosFunction::FreeMemory:
      release(regs);
      break;
    default:
      break;  // not offered: the registers come back as they went in
  }
}

// es:bx = the handler of interrupt al.
void Machine::interruptVector(CpuRegisters& regs) const {
  if (regs.al() == kMouseInterrupt) {
    regs.es = mousePresent_ ? kDriverSegment : 0;
    regs.bx = mousePresent_ ? kDriverOffset : 0;
  } else {
    regs.es = kBiosSegment;
    regs.bx = kDummyHandler;
  }
}

// bx paragraphs of conventional memory; ax = their segment.
void Machine::allocate(CpuRegisters& regs) {
  if (auto segment = memory_.allocate(std::size_t{regs.bx} * kParagraphBytes)) {
    regs.ax = *segment;
    regs.flags &= static_cast<std::uint16_t>(~kCarryFlag);
  } else {
    regs.ax = kDosNotEnoughMemory;
    regs.flags |= kCarryFlag;
  }
}

// The block at segment es goes back to the free memory.
void Machine::release(CpuRegisters& regs) {
  if (memory_.release(regs.es)) {
    regs.flags &= static_cast<std::uint16_t>(~kCarryFlag);
  } else {
    regs.ax = kDosNoSuchBlock;
    regs.flags |= kCarryFlag;
  }
}

}  // namespace vxk::platform
