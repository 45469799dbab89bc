#pragma once
// How a run on the headless machine ends when the program waits for input
// that will never come.

#include <stdexcept>

namespace vxk {

/// Thrown by HeadlessSession::run (vxk/run.h), and from any poll of the
/// headless machine, when the program goes on waiting for input for an hour
/// of virtual time after the script has run out (or with the script's next
/// step waiting on a condition that never comes true).
class HeadlessStall : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vxk
