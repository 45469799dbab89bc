#pragma once
// The emulated PC: the single owner of the display page, the BIOS data
// fields, the keyboard buffer, the clock, the mouse driver and the software
// interrupts. Pure logic: a Host stands behind it for time and input.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/mouse_driver.h"
#include "platform/pc_types.h"
#include "platform/registers.h"

namespace vxk::platform {

class Machine {
 public:
  struct Options {
    bool mousePresent = true;
  };

  explicit Machine(Host& host) : Machine(host, Options{}) {}
  Machine(Host& host, Options options);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // --- Hardware state -------------------------------------------------------

  /// The text page of display memory: the one screen store.
  TextPage& page() { return page_; }
  const TextPage& page() const { return page_; }
  BiosData& bios() { return bios_; }
  const BiosData& bios() const { return bios_; }
  KeyboardBuffer& keyboard() { return keyboard_; }
  const KeyboardBuffer& keyboard() const { return keyboard_; }
  ConventionalMemory& memory() { return memory_; }
  MouseDriver& mouseDriver() { return mouse_; }
  const MouseDriver& mouseDriver() const { return mouse_; }
  bool mousePresent() const { return mousePresent_; }

  /// Distinguishes machines from one another for the lifetime of the process.
  std::uint64_t serial() const { return serial_; }

  // --- Polled services: each lets the host deliver input and idle ----------

  /// The BIOS key check and read: takes the next key, or nullopt when none is
  /// waiting. Never blocks for long.
  std::optional<PcKey> readKey();
  /// Hundredths of a second since midnight.
  std::uint32_t timeOfDay();
  /// How many times the program has read the clock, this read counted before
  /// its poll: a host tells a wait for a time from a wait for input alone by
  /// whether it grows.
  std::uint64_t clockReads() const { return clockReads_; }

  /// Raises software interrupt `number` with the processor registers `regs`:
  /// 10h the video firmware, 21h the operating system, 33h the mouse driver,
  /// each with the functions vxk/pc_services.h names.
  void raiseInterrupt(std::uint8_t number, CpuRegisters& regs);

  /// How many times software interrupt `number` has been raised, whether or
  /// not anything handles it.
  std::uint32_t interruptsRaised(std::uint8_t number) const { return raised_[number]; }

  /// The segment registers as the last interrupt call left them.
  std::uint16_t ds() const { return ds_; }
  std::uint16_t es() const { return es_; }
  void setSegments(std::uint16_t ds, std::uint16_t es) {
    ds_ = ds;
    es_ = es;
  }

 private:
  void videoInterrupt(CpuRegisters& regs);
  void dosInterrupt(CpuRegisters& regs);
  void interruptVector(CpuRegisters& regs) const;
  void allocate(CpuRegisters& regs);
  void release(CpuRegisters& regs);
  void scrollDown(const CpuRegisters& regs);

  Host& host_;
  TextPage page_{};
  BiosData bios_;
  KeyboardBuffer keyboard_;
  ConventionalMemory memory_;
  MouseDriver mouse_;
  bool mousePresent_;
  std::uint64_t serial_;
  std::uint64_t clockReads_ = 0;
  std::uint16_t ds_ = 0x1000, es_ = 0x1000;
  std::array<std::uint32_t, 256> raised_{};
};

}  // namespace vxk::platform
