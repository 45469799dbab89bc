#pragma once
// One run of the toolkit's routines with hostile arguments on a fuzzer's
// bytes: PrtScrn at any row, column and length; PutScrn and GetScrn with
// images of any length; DoWindow with any corners, sizes, colours, frames,
// shadows and titles; PrintUsing with any picture and values; RepeatChar,
// Chr, CellAttribute, LocateCursor and SetColors with any numbers. Each
// call must end as the routine documents (the page compared with what it
// says it writes) or, where an argument is out of its documented range, in
// the fatal error report, which ends the run; never elsewhere. Out-of-range
// memory is the sanitizers' and the library's bounds checks' to catch.
// Shared by the fuzz target and the test that replays the corpus and every
// input that once broke it.
//
// The bytes: until they run out, a step (a byte, modulo 10) and its
// arguments: 0 PrtScrn, 1 PutScrn, 2 PutScrn on a fixed-length string, 3
// GetScrn, 4 DoWindow, 5 PrintUsing, 6 RepeatChar, 7 Chr, 8 CellAttribute or
// LocateCursor, 9 SetColors.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vxk::fuzz {

/// Empty when every call ended as it should, else what broke and at which step.
std::optional<std::string> CheckToolkitInput(const std::uint8_t* data, std::size_t size);

}  // namespace vxk::fuzz
