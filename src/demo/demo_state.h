#pragma once
// What the scenes of the demonstration share for the whole run: the two flag
// values, the brackets and pictures built at start, the choices fixed by the
// opening scene, and the nine screen slots.

#include <array>
#include <cstdint>
#include <string>

#include "screen/text.h"

namespace vxk::demo {

inline constexpr int kSlotCount = 9;
/// Our own 27-character notice, shown between the brackets on the bottom
/// edge of the title window and of the closing screen.
inline constexpr std::string_view kNoticeText = "Vexkit Library  Version 1.0";

inline constexpr std::string_view kKeyPrompt = "Press any key to continue";
inline constexpr std::string_view kMousePrompt = "Left mouse button to continue";

struct DemoState {
  DemoState();

  // The script's flags hold one of these two: 0 and its bitwise complement.
  std::int16_t falseValue = 0;
  std::int16_t trueValue = 0;

  std::string leftBar;        // "▌ "
  std::string rightBar;       // " ▐"
  std::string noticeLine;     // leftBar + notice + rightBar, 31 characters
  std::string rowColPicture;  // position in text rows and columns, 19 characters
  std::string pixelPicture;   // position in driver coordinates, 19 characters

  std::int16_t buttonCount = 0;
  std::string driverVersion;
  std::string continuePrompt;
  std::int16_t promptColumn = 0;
  std::int16_t useMouse = 0;

  std::array<screen::FixedString, kSlotCount> screenSlots;

  int textsRead = 0;  // the reader's cursor: items handed out so far
};

/// The demonstration's state on the installed machine; a fresh machine starts
/// from the values before the start-up steps.
DemoState& State();

/// The start-up steps, before anything is shown: the flag values, the
/// brackets and pictures, no buttons, and a blank blue screen.
void StartUp();

}  // namespace vxk::demo
