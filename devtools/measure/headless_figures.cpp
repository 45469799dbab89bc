// The whole demonstration on the headless machine: its virtual clock lets
// every wait pass at once, so the run costs only the program's own work.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "measure/program_figures.h"
#include "walkthrough/walkthrough.h"

namespace vxk::measure {

void MeasureHeadless(const Settings& s) {
  std::printf("The whole demonstration on the headless machine, best and median of %d walks:\n",
              s.walks);
  for (const walkthrough::Path path : walkthrough::AllPaths()) {
    std::vector<double> ms;
    std::size_t polls = 0;
    for (int i = 0; i < s.walks; ++i) {
      polls = 0;
      walkthrough::Observer observer;
      observer.onPoll = [&polls](const platform::Machine&) { ++polls; };
      const auto start = std::chrono::steady_clock::now();
      walkthrough::Walk(path, observer);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  %-14s best %7.2f ms, median %7.2f ms  (%zu polls, %.1f s of virtual time)\n",
                std::string(walkthrough::Name(path)).c_str(), ms.front(), ms[ms.size() / 2], polls,
                static_cast<double>(polls) / 100);
  }
}

}  // namespace vxk::measure
