// vxk-soak: runs vxk-demo on a pseudo-terminal for a given time, starting it
// again whenever it ends, and throws seeded random input, resizes, stops and
// signals at it; after every run, checks that it ended as it should and gave
// the terminal back as it found it. Prints what it survived, the seed that
// replays it, and the program's memory at the start and at the end.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "soak/soak.h"

namespace {

using vxk::soak::Figures;
using vxk::soak::SoakOptions;

constexpr const char* kUsage =
    "Usage: vxk-soak [--seconds=N] [--seed=N] [--demo=PROGRAM] [--reports=DIR]\n"
    "Runs PROGRAM (the vxk-demo of this build by default) on a pseudo-terminal\n"
    "for N seconds (60), restarting it whenever it ends, with random keys,\n"
    "pastes, mouse reports, stray escape sequences, resizes, stops and signals\n"
    "drawn from the seed (random when not given), and checks every run's end:\n"
    "its exit status, the terminal's settings and modes, sanitizer reports\n"
    "(written to DIR, a new temporary folder by default).\n"
    "Exit status: 0 when every run ended well, 1 when one did not, 2 for a bad option.\n";

std::optional<unsigned long long> Number(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  unsigned long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

std::optional<SoakOptions> Parse(int argc, char** argv) {
  SoakOptions options;
  options.program = VXK_DEMO_PATH;
  options.seed = std::random_device{}();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](std::string_view name) -> std::optional<std::string_view> {
      if (!arg.starts_with(name)) return std::nullopt;
      return arg.substr(name.size());
    };
    if (auto seconds = value("--seconds=")) {
      const auto n = Number(*seconds);
      if (!n || *n == 0) return std::nullopt;
      options.duration = std::chrono::seconds(*n);
    } else if (auto seed = value("--seed=")) {
      const auto n = Number(*seed);
      if (!n) return std::nullopt;
      options.seed = *n;
    } else if (auto program = value("--demo=")) {
      options.program = *program;
    } else if (auto reports = value("--reports=")) {
      options.reports = *reports;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

std::string Megabytes(long kib) {
  if (kib < 0) return "?";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(kib) / 1024.0);
  return text;
}

void Print(const SoakOptions& options, const Figures& f) {
  std::printf("vxk-soak: %s, seed %llu\n", options.program.c_str(),
              static_cast<unsigned long long>(options.seed));
  std::printf(
      "survived %.0f s: %d runs (%d to the end of the script), %ld keys (%ld pastes, %ld of "
      "thousands), %ld mouse "
      "reports (%ld malformed), %ld stray escape sequences, %ld resizes (%ld below "
      "80x25), %ld stops, %ld terminating signals\n",
      f.seconds, f.runs, f.finished, f.keys, f.pastes, f.bigPastes, f.mouseReports,
      f.badMouseReports, f.strayEscapes, f.resizes, f.smallResizes, f.stops, f.signals);
  std::printf(
      "resident memory: %s at most in the first %.0f s, %s in the last %.0f s; "
      "highest peak of a run %s%s\n",
      Megabytes(f.firstKib).c_str(), f.memoryWindowSeconds, Megabytes(f.lastKib).c_str(),
      f.memoryWindowSeconds, Megabytes(f.peakKib).c_str(),
      vxk::soak::MemoryGrew(f) ? " (GREW)" : "");
  for (const std::string& failure : f.failures) std::printf("FAILED %s\n", failure.c_str());
  std::printf("%s (replay with --seed=%llu)\n",
              f.failures.empty() && !vxk::soak::MemoryGrew(f) ? "passed" : "FAILED",
              static_cast<unsigned long long>(options.seed));
}

}  // namespace

int main(int argc, char** argv) {
  auto options = Parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (::access(options->program.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "vxk-soak: cannot run %s\n", options->program.c_str());
    return 2;
  }
  if (options->reports.empty()) {
    char folder[] = "/tmp/vxk-soak-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
      std::perror("vxk-soak: mkdtemp");
      return 1;
    }
    options->reports = folder;
  }
  std::filesystem::create_directories(options->reports);
  std::printf("vxk-soak: %llu s of %s, seed %llu, sanitizer reports to %s\n",
              static_cast<unsigned long long>(options->duration.count()), options->program.c_str(),
              static_cast<unsigned long long>(options->seed), options->reports.c_str());
  std::fflush(stdout);
  const Figures figures = vxk::soak::Soak(*options);
  Print(*options, figures);
  return figures.failures.empty() && !vxk::soak::MemoryGrew(figures) ? 0 : 1;
}
