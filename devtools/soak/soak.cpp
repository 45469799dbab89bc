#include "soak/soak.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "soak/demo_process.h"
#include "soak/mode_watcher.h"
#include "soak/random_actions.h"
#include "soak/run_verdict.h"

namespace vxk::soak {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr auto kStartLimit = seconds(20);  // to take the terminal, even under a sanitizer
constexpr auto kEndLimit = seconds(20);    // to end after a signal or after leaving the terminal
constexpr auto kStopLimit = seconds(5);    // to stop, and to take the terminal back after SIGCONT
constexpr auto kSampleEvery = seconds(1);
// Memory is compared between the first and the last minutes of a long soak.
constexpr auto kMemoryWindow = seconds(120);
constexpr auto kShortestJudged = std::chrono::minutes(10);

struct Sample {
  Clock::duration at;
  long kib;
};

class Run {
 public:
  Run(const SoakOptions& options, ActionGenerator& generator, Figures& figures,
      std::vector<Sample>& samples, Clock::time_point soakStart)
      : options_(options),
        generator_(generator),
        figures_(figures),
        samples_(samples),
        soakStart_(soakStart),
        arguments_(generator.nextRunOptions()) {}

  /// Runs the program once, to its end; gives what was wrong with the run.
  std::vector<std::string> operator()();
  std::string description() const;

 private:
  void exchange(milliseconds limit);
  bool waitFor(auto condition, Clock::duration limit);
  void act(const Action& action);
  void stopAndContinue(const Action& action);
  void end(int signal);
  void sample();
  std::string sanitizerReport() const;

  const SoakOptions& options_;
  ActionGenerator& generator_;
  Figures& figures_;
  std::vector<Sample>& samples_;
  Clock::time_point soakStart_;
  std::vector<std::string> arguments_;
  std::unique_ptr<DemoProcess> process_;
  ModeWatcher watcher_;
  RunRecord record_;
  TerminalSize size_;
  bool ending_ = false;
  Clock::time_point endBy_;
  Clock::time_point nextSample_;
};

std::string Run::description() const {
  std::string text = options_.program;
  for (const std::string& argument : arguments_) text += " " + argument;
  return text;
}

std::vector<std::string> Run::operator()() {
  std::vector<std::string> argv{options_.program};
  argv.insert(argv.end(), arguments_.begin(), arguments_.end());
  const std::string log = "log_path=" + (options_.reports / "sanitizer").string();
  process_ = std::make_unique<DemoProcess>(
      argv,
      std::vector<std::string>{"TERM=xterm-256color", "ASAN_OPTIONS=" + log,
                               "UBSAN_OPTIONS=print_stacktrace=1:" + log},
      size_);
  record_.settingsBefore = process_->settingsBefore();
  const auto soakEnd = soakStart_ + options_.duration;
  const auto startBy = Clock::now() + kStartLimit;
  auto nextAction = Clock::now();
  while (!process_->ended()) {
    exchange(milliseconds(5));
    if (process_->ended()) break;
    const auto now = Clock::now();
    if (ending_) {
      if (now > endBy_) {
        record_.trouble =
            "still running " + std::to_string(kEndLimit.count()) + " s after it was told to end";
        process_->kill();
      }
    } else if (!watcher_.holdsTerminal()) {
      if (watcher_.entries() > 0) {
        // It gave the terminal back on its own: the end of its script, or a
        // fatal error report. Nothing more is typed.
        process_->dropTyping();
        ending_ = true;
        endBy_ = now + kEndLimit;
      } else if (now > startBy) {
        record_.trouble =
            "did not take the terminal within " + std::to_string(kStartLimit.count()) + " s";
        process_->kill();
      }
    } else if (now >= soakEnd) {
      end(SIGTERM);
    } else if (now >= nextAction && !process_->typingPending()) {
      const Action action = generator_.next(size_);
      act(action);
      nextAction = Clock::now() + milliseconds(action.pauseMs);
    }
  }
  record_.waitStatus = *process_->ended();
  if (record_.signalSent == 0 && record_.waitStatus == 0) ++figures_.finished;
  record_.settingsAfter = process_->settingsNow();
  record_.modesAtEnd = watcher_.modes();
  record_.tookTerminal = watcher_.entries() > 0;
  record_.sanitizerReport = watcher_.sawSanitizerReport();
  figures_.peakKib = std::max(figures_.peakKib, process_->peakResidentKib());
  std::vector<std::string> wrong = Verdict(record_);
  if (const std::string report = sanitizerReport(); !report.empty()) wrong.push_back(report);
  return wrong;
}

// Keys go only to a program that holds the terminal: a Ctrl-C typed into
// one it has given back would meet the terminal's own modes and end it.
void Run::exchange(milliseconds limit) {
  std::string output;
  process_->exchange(limit, output);
  watcher_.feed(output);
  if (watcher_.holdsTerminal() && !ending_) {
    process_->typeSome();
  } else {
    process_->dropTyping();
  }
  sample();
}

void Run::sample() {
  const auto now = Clock::now();
  if (now < nextSample_) return;
  nextSample_ = now + kSampleEvery;
  const long kib = process_->residentKib();
  if (kib > 0) samples_.push_back({now - soakStart_, kib});
}

bool Run::waitFor(auto condition, Clock::duration limit) {
  const auto until = Clock::now() + limit;
  while (!condition()) {
    if (process_->ended() || Clock::now() > until) return false;
    exchange(milliseconds(5));
  }
  return true;
}

void Run::act(const Action& action) {
  switch (action.kind) {
    case ActionKind::Keys:
      figures_.keys += action.count;
      break;
    case ActionKind::Paste:
      figures_.keys += action.count;
      ++figures_.pastes;
      if (action.count >= 1000) ++figures_.bigPastes;
      break;
    case ActionKind::Mouse:
      figures_.mouseReports += action.count;
      break;
    case ActionKind::BadMouse:
      figures_.mouseReports += action.count;
      figures_.badMouseReports += action.count;
      break;
    case ActionKind::StrayEscape:
      ++figures_.strayEscapes;
      break;
    case ActionKind::Resize:
      ++figures_.resizes;
      if (action.size.rows < 25 || action.size.columns < 80) ++figures_.smallResizes;
      size_ = action.size;
      process_->resize(size_);
      return;
    case ActionKind::Stop:
      stopAndContinue(action);
      return;
    case ActionKind::Signal:
      end(action.signal);
      return;
  }
  process_->type(action.bytes);
}

// A stop gives the terminal back; SIGCONT only once the program has really
// stopped (a shell's `fg` cannot come sooner), and then it must take the
// terminal over again.
void Run::stopAndContinue(const Action& action) {
  ++figures_.stops;
  if (action.typed) {
    process_->type("\x1a");
    waitFor([&] { return !process_->typingPending(); }, kStopLimit);
  } else {
    process_->signal(SIGTSTP);
  }
  const std::string how = action.typed ? "Ctrl-Z" : "SIGTSTP";
  if (!waitFor([&] { return process_->stopped(); }, kStopLimit)) {
    if (process_->ended()) return;
    record_.trouble = "did not stop within 5 s of " + how;
    process_->kill();
    return;
  }
  // It left the alternate screen before stopping; the bytes may still be
  // on their way.
  if (!waitFor([&] { return !watcher_.holdsTerminal(); }, seconds(1)) && !process_->ended()) {
    record_.trouble = "stopped without giving the terminal back";
  }
  const auto resume = Clock::now() + milliseconds(action.pauseMs);
  waitFor([&] { return Clock::now() >= resume; }, milliseconds(action.pauseMs + 100));
  process_->signal(SIGCONT);
  // A stop that came as the program was giving the terminal back for good
  // (the end of its script) ends in its exit rather than in a new start.
  if (!waitFor([&] { return watcher_.holdsTerminal(); }, kEndLimit) && !process_->ended()) {
    record_.trouble = "neither took the terminal back nor ended within 20 s of SIGCONT";
    process_->kill();
  }
}

void Run::end(int signal) {
  ++figures_.signals;
  process_->dropTyping();
  process_->signal(signal);
  record_.signalSent = signal;
  ending_ = true;
  endBy_ = Clock::now() + kEndLimit;
}

// A sanitizer's report file for this run (the log path gets the pid), kept
// under another name so the next run starts clean.
std::string Run::sanitizerReport() const {
  namespace fs = std::filesystem;
  std::string found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(options_.reports, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("sanitizer.")) continue;
    std::ifstream file(entry.path());
    std::string line;
    std::string head;
    for (int n = 0; n < 6 && std::getline(file, line); ++n) head += "\n    " + line;
    const fs::path kept = entry.path().parent_path() / ("kept-" + name);
    fs::rename(entry.path(), kept, error);
    found += "a sanitizer reported (" + kept.string() + "):" + head;
  }
  return found;
}

long MostIn(const std::vector<Sample>& samples, Clock::duration from, Clock::duration to) {
  long most = -1;
  for (const Sample& sample : samples) {
    if (sample.at >= from && sample.at <= to) most = std::max(most, sample.kib);
  }
  return most;
}

}  // namespace

Figures Soak(const SoakOptions& options) {
  Figures figures;
  ActionGenerator generator(options.seed);
  std::vector<Sample> samples;
  const auto start = Clock::now();
  while (Clock::now() < start + options.duration) {
    ++figures.runs;
    Run run(options, generator, figures, samples, start);
    for (const std::string& wrong : run()) {
      figures.failures.push_back("run " + std::to_string(figures.runs) + " (" + run.description() +
                                 "): " + wrong);
    }
  }
  const auto elapsed = Clock::now() - start;
  figures.seconds = std::chrono::duration<double>(elapsed).count();
  const auto window = std::min<Clock::duration>(kMemoryWindow, elapsed / 4);
  figures.memoryWindowSeconds = std::chrono::duration<double>(window).count();
  figures.firstKib = MostIn(samples, {}, window);
  figures.lastKib = MostIn(samples, elapsed - window, elapsed);
  return figures;
}

bool MemoryGrew(const Figures& figures) {
  if (figures.seconds < std::chrono::duration<double>(kShortestJudged).count()) return false;
  // A tenth, and a few pages for the allocator's rounding.
  return figures.lastKib > figures.firstKib + figures.firstKib / 10 + 256;
}

}  // namespace vxk::soak
