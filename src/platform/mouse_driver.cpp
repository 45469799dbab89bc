#include "platform/mouse_driver.h"

#include <algorithm>
#include <limits>

#include "platform/pc_types.h"
#include "vxk/pc_services.h"

namespace vxk::platform {

namespace {
constexpr std::size_t kRecentCalls = 32;
// What functions 0000h and 0021h give in ax: a driver is installed.
constexpr std::uint16_t kInstalled = 0xFFFF;
// Function 000Ah's bx for the software text cursor, the only one drawn.
constexpr std::uint16_t kSoftwareTextCursor = 0;

std::int16_t Signed(std::uint16_t value) {
  return static_cast<std::int16_t>(value);
}
}  // namespace

MouseDriver::MouseDriver(ConventionalMemory& memory) : memory_(memory) {
  reset();
}

void MouseDriver::reset() {
  limits_ = Limits{};
  screenMask_ = kDefaultScreenMask;
  cursorMask_ = kDefaultCursorMask;
  cursorLevel_ = -1;
  hiddenByExclusion_ = false;
  exclusion_ = Exclusion{};
  x_ = kScreenWidth / 2;
  y_ = kScreenHeight / 2;
  // The buttons are where the hand leaves them; only the changes on the way
  // there are forgotten.
  if (!buttonChanges_.empty()) buttons_ = buttonChanges_.back();
  buttonChanges_.clear();
  queriesBeforeNextChange_ = 0;
}

void MouseDriver::handle(CpuRegisters& regs) {
  const std::uint16_t number = regs.ax;
  if (number < kFunctionSlots) ++calls_[number];
  recent_.push_back(number);
  if (recent_.size() > kRecentCalls) recent_.pop_front();

  switch (static_cast<MouseFunction>(number)) {
    case MouseFunction::Reset:
    case MouseFunction::SoftwareReset:
      reset();
      regs.ax = kInstalled;
      regs.bx = kButtons;
      break;
    case MouseFunction::ShowCursor:
      showCursor();
      break;
    case MouseFunction::HideCursor:
      hideCursor();
      break;
    case MouseFunction::PositionAndButtons:
      report(regs);
      break;
    case MouseFunction::MoveCursor:
      moveTo(Signed(regs.cx), Signed(regs.dx));
      break;
    case MouseFunction::HorizontalLimits:
      setLimits(Signed(regs.cx), Signed(regs.dx), limits_.minX, limits_.maxX);
      break;
    case MouseFunction::VerticalLimits:
      setLimits(Signed(regs.cx), Signed(regs.dx), limits_.minY, limits_.maxY);
      break;
    case MouseFunction::TextCursorShape:
      // Only the software text cursor is drawn; a hardware cursor request
      // (bx = 1) or anything else leaves the shape as it is.
      if (regs.bx == kSoftwareTextCursor) {
        screenMask_ = regs.cx;
        cursorMask_ = regs.dx;
      }
      break;
    case MouseFunction::ExclusionArea:
      setExclusion(regs);
      break;
    case MouseFunction::StateSize:
      regs.bx = kStateSize;
      break;
    case MouseFunction::SaveState:
      saveState(regs);
      break;
    case MouseFunction::RestoreState:
      restoreState(regs);
      break;
    case MouseFunction::Enable:
      break;  // always enabled
    case MouseFunction::Version:
      regs.bx = kVersion;
      regs.cx = kTypeAndIrq;
      break;
    default:
      break;  // not offered: the registers come back as they went in
  }
}

void MouseDriver::showCursor() {
  if (cursorLevel_ < 0) ++cursorLevel_;
  exclusion_.active = false;
  hiddenByExclusion_ = false;
}

void MouseDriver::hideCursor() {
  if (cursorLevel_ > std::numeric_limits<std::int16_t>::min()) --cursorLevel_;
}

void MouseDriver::report(CpuRegisters& regs) {
  if (queriesBeforeNextChange_ > 0) {
    --queriesBeforeNextChange_;  // the state taken last is reported once more
  } else if (!buttonChanges_.empty()) {
    buttons_ = buttonChanges_.front();
    buttonChanges_.pop_front();
    queriesBeforeNextChange_ = kQueriesPerQueuedChange - 1;
  }
  regs.bx = buttons_;
  regs.cx = static_cast<std::uint16_t>(cellX());
  regs.dx = static_cast<std::uint16_t>(cellY());
}

void MouseDriver::moveTo(int x, int y) {
  x_ = static_cast<std::int16_t>(std::clamp(x, -32768, 32767));
  y_ = static_cast<std::int16_t>(std::clamp(y, -32768, 32767));
  confine();
}

void MouseDriver::pointerMovedToCell(int row, int column) {
  row = std::clamp(row, 1, kRows);
  column = std::clamp(column, 1, kColumns);
  moveTo((column - 1) * kCellPixels, (row - 1) * kCellPixels);
}

void MouseDriver::buttonsChanged(std::uint16_t bits) {
  bits &= kLeftButton | kRightButton | kMiddleButton;
  const std::uint16_t latest = buttonChanges_.empty() ? buttons_ : buttonChanges_.back();
  if (bits == latest) return;
  buttonChanges_.push_back(bits);
  if (buttonChanges_.size() > kMaxQueuedChanges) buttonChanges_.pop_front();
}

// The bounds may come in either order.
void MouseDriver::setLimits(std::int16_t a, std::int16_t b, std::int16_t& low, std::int16_t& high) {
  low = std::min(a, b);
  high = std::max(a, b);
  confine();
}

void MouseDriver::setExclusion(const CpuRegisters& regs) {
  exclusion_.active = true;
  exclusion_.left = std::min(Signed(regs.cx), Signed(regs.si));
  exclusion_.right = std::max(Signed(regs.cx), Signed(regs.si));
  exclusion_.top = std::min(Signed(regs.dx), Signed(regs.di));
  exclusion_.bottom = std::max(Signed(regs.dx), Signed(regs.di));
  noteMovement();
}

// The limits may reach beyond the screen; the pointer never does.
void MouseDriver::confine() {
  x_ = std::clamp<std::int16_t>(x_, limits_.minX, limits_.maxX);
  y_ = std::clamp<std::int16_t>(y_, limits_.minY, limits_.maxY);
  x_ = std::clamp<std::int16_t>(x_, 0, kScreenWidth - 1);
  y_ = std::clamp<std::int16_t>(y_, 0, kScreenHeight - 1);
  noteMovement();
}

void MouseDriver::noteMovement() {
  if (exclusion_.active && cursorInExclusion()) hiddenByExclusion_ = true;
}

// The cursor covers its whole cell, so it counts as inside as soon as the
// cell overlaps the area.
bool MouseDriver::cursorInExclusion() const {
  const int left = cellX(), top = cellY();
  const int right = left + kCellPixels - 1, bottom = top + kCellPixels - 1;
  return left <= exclusion_.right && right >= exclusion_.left && top <= exclusion_.bottom &&
         bottom >= exclusion_.top;
}

std::int16_t MouseDriver::cellX() const {
  return static_cast<std::int16_t>(x_ / kCellPixels * kCellPixels);
}

std::int16_t MouseDriver::cellY() const {
  return static_cast<std::int16_t>(y_ / kCellPixels * kCellPixels);
}

MouseDriver::CursorOverlay MouseDriver::overlay() const {
  CursorOverlay overlay;
  overlay.visible = cursorShown();
  overlay.cellIndex = CellIndex(cellY() / kCellPixels + 1, cellX() / kCellPixels + 1);
  overlay.screenMask = screenMask_;
  overlay.cursorMask = cursorMask_;
  return overlay;
}

bool MouseDriver::cursorShown() const {
  return cursorLevel_ == 0 && !hiddenByExclusion_;
}

std::uint32_t MouseDriver::callCount(std::uint16_t function) const {
  return function < kFunctionSlots ? calls_[function] : 0;
}

std::uint32_t MouseDriver::totalCalls() const {
  std::uint32_t total = 0;
  for (auto n : calls_) total += n;
  return total;
}

}  // namespace vxk::platform
