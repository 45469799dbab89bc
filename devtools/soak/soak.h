#pragma once
// The soak: the program run again and again on a pseudo-terminal for a
// given time, with a seeded stream of random input, stops and signals
// thrown at it, and every run judged by how it ended.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vxk::soak {

struct SoakOptions {
  std::string program;
  std::chrono::seconds duration{60};
  std::uint64_t seed = 1;
  std::filesystem::path reports;  // where a sanitizer writes its reports
};

struct Figures {
  double seconds = 0;
  int runs = 0;
  int finished = 0;  // runs that reached the end of their script and exited 0
  long keys = 0;     // keys typed one by one and in pastes
  long pastes = 0, bigPastes = 0;
  long mouseReports = 0, badMouseReports = 0;
  long strayEscapes = 0;
  long resizes = 0, smallResizes = 0;
  long stops = 0;
  long signals = 0;
  long firstKib = -1;  // the most resident memory sampled in the first minutes
  long lastKib = -1;   // and in as long a time at the end
  long peakKib = -1;   // the highest any run reached, as the kernel accounted it
  double memoryWindowSeconds = 0;
  std::vector<std::string> failures;
};

Figures Soak(const SoakOptions& options);

/// Whether the memory of the last minutes grew beyond that of the first;
/// only judged on a soak long enough to have both.
bool MemoryGrew(const Figures& figures);

}  // namespace vxk::soak
