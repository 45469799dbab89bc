#pragma once
// One run of the renderer on a fuzzer's bytes, checked for what every frame
// must be: well-formed bytes that stay on the terminal (see TerminalModel),
// 7-bit when ASCII-only output is asked for, and nothing at all when nothing
// changed. Shared by the fuzz target and the test that replays the corpus
// and every input that once broke it.
//
// The bytes: the first is the starting style (palette in the low two bits,
// ASCII-only in bit 2); then, until they run out, a step (a byte, modulo 8)
// and its arguments: 0 resize, 1 style, 2 terminal contents lost, 3 some
// cells, 4 a filled rectangle, 5 the mouse cursor, 6 the mouse cursor shown
// or hidden, 7 raw page bytes. A frame follows every step. Steps 0-2 redraw
// every cell; after four of them, more are skipped (see kMostRedraws).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vxk::fuzz {

/// Empty when every frame kept every rule, else what broke and where.
std::optional<std::string> CheckRendererInput(const std::uint8_t* data, std::size_t size);

}  // namespace vxk::fuzz
