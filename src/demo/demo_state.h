#pragma once
// What the scenes of the demonstration share for the whole run: the brackets
// and pictures built at start, the choices fixed by the opening scene, the
// nine screen slots and the text reader's place. The program sets it all up
// afresh at its start, so every run begins from the same state.

#include <array>
#include <cstdint>
#include <string>

#include "vxk/text.h"

namespace vxk::demo {

/// The script's flags are 16-bit integers that hold false, 0, or its
/// bitwise complement, -1, for true.
using Flag = std::int16_t;
inline constexpr Flag kFalse = 0;
inline constexpr Flag kTrue = static_cast<Flag>(~kFalse);

inline constexpr int kSlotCount = 9;
/// Our own 27-character notice, shown between the brackets on the bottom
/// edge of the title window and of the closing screen.
inline constexpr std::string_view kNoticeText = "Vexkit Library  Version 1.0";

inline constexpr std::string_view kKeyPrompt = "Press any key to continue";
inline constexpr std::string_view kMousePrompt = "Left mouse button to continue";

struct DemoState {
  DemoState();

  std::string leftBar;        // "▌ "
  std::string rightBar;       // " ▐"
  std::string noticeLine;     // leftBar + notice + rightBar, 31 characters
  std::string rowColPicture;  // position in text rows and columns, 19 characters
  std::string pixelPicture;   // position in driver coordinates, 19 characters

  std::int16_t buttonCount = 0;
  std::string driverVersion;
  std::string continuePrompt;
  std::int16_t promptColumn = 0;
  Flag useMouse = kFalse;

  std::array<screen::FixedString, kSlotCount> screenSlots;

  int textsRead = 0;  // the reader's cursor: items handed out so far
};

/// The demonstration's state in this run.
DemoState& State();

/// The start-up steps, before anything is shown: the state made afresh (no
/// choices yet, the text reader at the first item), the brackets and
/// pictures, and a blank blue screen.
void StartUp();

}  // namespace vxk::demo
