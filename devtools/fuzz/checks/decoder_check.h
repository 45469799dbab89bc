#pragma once
// One run of the input decoder on a fuzzer's bytes, checked for the promises
// the decoder makes whatever it is fed. Shared by the fuzz target and the
// test that replays the corpus and every input that once broke it.
//
// The bytes: the first says how many plan bytes follow (low four bits) and
// which lone-ESC wait to use (high four bits); each plan byte gives the
// length of a read (low five bits plus one) and how much time passed before
// it (high three bits); the rest is what the terminal sent, cut into reads by
// the plan, over and over. So a seed is one zero byte and a real sequence.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vxk::fuzz {

/// Empty when every promise held, else what broke.
std::optional<std::string> CheckDecoderInput(const std::uint8_t* data, std::size_t size);

}  // namespace vxk::fuzz
