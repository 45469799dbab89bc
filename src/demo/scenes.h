#pragma once
// The five scenes of the script, in the order the script runs them. Each
// expects the text reader at its first item and leaves it behind its last.

#include <cstdint>
#include <string_view>

namespace vxk::demo {

/// Title, welcome and, with a mouse driver, the question whether to use it.
/// Fixes the prompt, its column, the mouse choice, the button count and the
/// driver version for the rest of the run. Items 1 to 17.
void OpeningScene();

/// The nine frame-style windows saved into the slots and recalled fast and
/// with pauses, then the card announcing the shadow styles. Items 18 to 32.
void FrameStylesScene();

/// The four shadow styles, the summary, the menu; leaves a blank blue
/// screen. Items 33 to 52.
void ShadowStylesScene();

/// The mouse playground with its two states, or the apology, then the list
/// of mouse routines. Items 53 to 67.
void MouseServicesScene();

/// The closing screen, then the exit: never returns. Items 68 to 81.
[[noreturn]] void ClosingScene();

// --- Small helpers the scenes share ----------------------------------------

/// The column at which `text` stands centred, as a 16-bit column.
std::int16_t CentreColumn(std::string_view text);

/// Reads the next item and prints it centred on `row`.
void PrintNextCentred(std::int16_t row, std::int16_t attribute);

}  // namespace vxk::demo
