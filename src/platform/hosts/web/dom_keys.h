#pragma once
// The PC keys that a browser's key presses stand for. A KeyboardEvent names
// the key twice: `code` is where it sits on the keyboard (which gives the PC
// scan code, as the PC's keyboard reported positions too), `key` what it
// means in the user's layout (which gives the character). Pure.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/pc_types.h"

namespace vxk::platform::web {

/// A keydown event as the page hands it over.
struct DomKeyEvent {
  std::string_view code;  // "KeyA", "ArrowUp", "Numpad7", ...
  std::string_view key;   // "a", "A", "ä", "ArrowUp", "Enter", "Dead", ...
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  /// AltGr on the layouts that have it (Chrome on Windows also sets ctrl and
  /// alt with it): the key's character is meant, not an Alt combination.
  bool altGraph = false;
  bool meta = false;
};

/// The key as the BIOS keyboard buffer would hold it after the same press on
/// a PC: a character with the key's scan code, or 0 and the scan code of an
/// extended key (arrows, F1-F12, Alt and Ctrl combinations, Shift-Tab).
/// Nullopt for presses the PC would not see: modifiers alone, dead keys,
/// characters code page 437 lacks, and anything with the Meta key (the
/// browser's and the system's shortcuts).
std::optional<PcKey> PcKeyOf(const DomKeyEvent& event);

/// The PC scan code of the key at `code`, 0 for a key the PC keyboard lacks.
std::uint8_t ScanCodeOf(std::string_view code);

}  // namespace vxk::platform::web
