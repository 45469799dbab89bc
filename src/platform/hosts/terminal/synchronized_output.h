#pragma once
// Synchronized output: terminals that know it hold the screen still between
// these two sequences, so a frame never shows half drawn; the others ignore
// them. Every frame of more than one cell is wrapped in them, so the end of
// one marks a complete frame on the way to the terminal.

#include <string_view>

namespace vxk::platform::terminal {

inline constexpr std::string_view kBeginFrame = "\x1b[?2026h";
inline constexpr std::string_view kEndFrame = "\x1b[?2026l";

}  // namespace vxk::platform::terminal
