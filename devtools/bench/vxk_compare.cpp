// vxk-compare: the demonstration's frame sequences (and a few made-up ones)
// shown through our renderer and through ncursesw on the same kind of
// pseudo-terminal, in one run, side by side with the least bytes any encoder
// could send. Prints per sequence: bytes, write calls and time, ours and
// ncurses', their ratios, and ours against the bound. It asserts nothing.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/demo_frames.h"
#include "bench/lower_bound.h"
#include "bench/sequence_run.h"
#include "bench/svg_plot.h"

namespace {

using namespace vxk::bench;

constexpr const char* kUsage =
    "Usage: vxk-compare [--runs N] [--svg FILE] [--csv FILE] [PAGES...]\n"
    "Shows each sequence through our renderer and through ncursesw on an 80x25\n"
    "pseudo-terminal and prints bytes (ours without REP, with REP of ASCII glyphs\n"
    "and with REP of every glyph), write calls and time per frame, with the\n"
    "least bytes an encoder could send. PAGES are page files to add to the\n"
    "demonstration's own sequences. Times are the best of N runs (default 5).\n"
    "--svg draws bytes per frame over the demonstration's paths; --csv writes\n"
    "every frame's figures.\n";

struct Settings {
  int runs = 5;
  std::string svg, csv;
  std::vector<std::string> pageFiles;
};

std::optional<Settings> Parse(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue) {
      s.runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--svg" && hasValue) {
      s.svg = argv[++i];
    } else if (arg == "--csv" && hasValue) {
      s.csv = argv[++i];
    } else if (arg.starts_with("-")) {
      return std::nullopt;
    } else {
      s.pageFiles.emplace_back(arg);
    }
  }
  return s;
}

// REP as terminals take it: not at all (the terminals that do not answer
// the question), for ASCII glyphs (tmux before 3.5), for every glyph
// (libvterm, xterm).
constexpr vxk::platform::terminal::RepeatSupport kAsciiRepeats{true, false},
    kAllRepeats{true, true};

struct Compared {
  std::string name;
  SequenceRun ours, theirs;
  std::size_t oursAsciiRep = 0, oursRep = 0;  // bytes with REP
  std::vector<std::size_t> repFrames;         // each frame's, with REP of every glyph
  std::vector<std::size_t> bound;
  double oursMicros = 0, theirsMicros = 0, oursEncodeMicros = 0;  // best runs

  std::size_t boundTotal() const {
    std::size_t sum = 0;
    for (auto b : bound) sum += b;
    return sum;
  }
};

std::size_t MaxWrites(const SequenceRun& run) {
  std::size_t most = 0;
  for (const auto& f : run.frames) most = std::max(most, f.writes);
  return most;
}

Compared Compare(const NamedFrames& sequence, int runs, PtySink& terminal) {
  Compared c;
  c.name = sequence.name;
  LowerBound bound;
  for (const auto& page : sequence.frames) c.bound.push_back(bound.frame(page));
  for (int run = 0; run < runs; ++run) {
    SequenceRun ours = RunOurs(sequence.frames, terminal);
    SequenceRun theirs = RunNcurses(sequence.frames, terminal);
    if (run == 0 || ours.totalMicroseconds() < c.oursMicros)
      c.oursMicros = ours.totalMicroseconds();
    if (run == 0 || ours.encodeOnlyMicroseconds < c.oursEncodeMicros)
      c.oursEncodeMicros = ours.encodeOnlyMicroseconds;
    if (run == 0 || theirs.totalMicroseconds() < c.theirsMicros)
      c.theirsMicros = theirs.totalMicroseconds();
    if (run == 0) {
      c.ours = std::move(ours);
      c.theirs = std::move(theirs);
    }
  }
  c.oursAsciiRep = RunOurs(sequence.frames, terminal, {}, kAsciiRepeats).totalBytes();
  const SequenceRun withRep = RunOurs(sequence.frames, terminal, {}, kAllRepeats);
  c.oursRep = withRep.totalBytes();
  for (const auto& frame : withRep.frames) c.repFrames.push_back(frame.bytes);
  return c;
}

double Ratio(double a, double b) {
  return b > 0 ? a / b : 0;
}

void Print(const Compared& c) {
  const double frames = static_cast<double>(c.ours.frames.size());
  const auto oursBytes = static_cast<double>(c.ours.totalBytes());
  const auto theirsBytes = static_cast<double>(c.theirs.totalBytes());
  const auto bound = static_cast<double>(c.boundTotal());
  std::printf(
      "%-22s %6.0f | %9.0f %9zu %9zu %9.0f | %6.3f %6.3f %6.3f | %9.0f %6.3f %6.3f %6.3f |"
      " %5zu/%-2zu %5zu/%-2zu | %7.2f %7.2f %6.3f  (%6.2f)\n",
      c.name.c_str(), frames, oursBytes, c.oursAsciiRep, c.oursRep, theirsBytes,
      Ratio(oursBytes, theirsBytes), Ratio(static_cast<double>(c.oursAsciiRep), theirsBytes),
      Ratio(static_cast<double>(c.oursRep), theirsBytes), bound, Ratio(oursBytes, bound),
      Ratio(static_cast<double>(c.oursAsciiRep), bound),
      Ratio(static_cast<double>(c.oursRep), bound), c.ours.totalWrites(), MaxWrites(c.ours),
      c.theirs.totalWrites(), MaxWrites(c.theirs), c.oursMicros / frames, c.theirsMicros / frames,
      Ratio(c.oursMicros, c.theirsMicros), c.oursEncodeMicros / frames);
  if (c.ours.drainedBytes != c.ours.totalBytes() ||
      c.theirs.drainedBytes != c.theirs.totalBytes()) {
    std::printf("%-22s note: the terminal received %zu (ours) and %zu (ncurses) bytes\n", "",
                c.ours.drainedBytes, c.theirs.drainedBytes);
  }
}

void WriteCsv(const std::string& path, const std::vector<Compared>& all) {
  std::ofstream out(path);
  out << "sequence,frame,ours_bytes,ours_rep_bytes,ncurses_bytes,bound_bytes,ours_writes,"
         "ncurses_writes,ours_us,ncurses_us\n";
  for (const auto& c : all) {
    for (std::size_t i = 0; i < c.ours.frames.size(); ++i) {
      const auto& o = c.ours.frames[i];
      const auto& t = c.theirs.frames[i];
      out << c.name << ',' << i << ',' << o.bytes << ',' << c.repFrames[i] << ',' << t.bytes << ','
          << c.bound[i] << ',' << o.writes << ',' << t.writes << ',' << o.microseconds << ','
          << t.microseconds << '\n';
    }
  }
}

void WriteSvg(const std::string& path, const std::vector<Compared>& all) {
  PlotLine ours{"vexkit", "#1f5fbf", {}}, rep{"vexkit with REP", "#2a9d4b", {}},
      theirs{"ncurses", "#d0452b", {}}, bound{"lower bound", "#555555", {}, true};
  std::vector<PlotMark> marks;
  for (const auto& c : all) {
    if (!c.name.starts_with("demo-")) continue;
    marks.push_back({static_cast<double>(ours.values.size()), c.name.substr(5)});
    for (std::size_t i = 0; i < c.ours.frames.size(); ++i) {
      ours.values.push_back(static_cast<double>(c.ours.frames[i].bytes));
      rep.values.push_back(static_cast<double>(c.repFrames[i]));
      theirs.values.push_back(static_cast<double>(c.theirs.frames[i].bytes));
      bound.values.push_back(static_cast<double>(c.bound[i]));
    }
  }
  std::ofstream(path) << BytesPerFramePlot("Bytes per frame over the demonstration's three paths",
                                           {theirs, ours, rep, bound}, marks);
}

}  // namespace

int main(int argc, char** argv) {
  const auto settings = Parse(argc, argv);
  if (!settings) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<NamedFrames> sequences = SyntheticSequences(100);
  for (auto& demo : CaptureAllDemoPaths()) sequences.push_back(std::move(demo));
  for (const auto& file : settings->pageFiles) {
    NamedFrames named{file, {}};
    if (auto error = ReadPages(file, named.frames)) {
      std::fprintf(stderr, "vxk-compare: %s\n", error->c_str());
      return 1;
    }
    sequences.push_back(std::move(named));
  }

  std::vector<Compared> all;
  try {
    PtySink terminal;
    for (const auto& sequence : sequences) {
      if (!sequence.frames.empty()) all.push_back(Compare(sequence, settings->runs, terminal));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vxk-compare: %s\n", e.what());
    return 1;
  }
  std::printf("%-22s %6s | %9s %9s %9s %9s | %-20s | %9s %-20s | %-8s %-8s | %7s %7s %6s  %s\n",
              "sequence", "frames", "bytes:us", "ascii-rep", "rep", "ncurses",
              "us/ncurses: -,a,rep", "bound", "us/bound: -,a,rep", "writes", "ncurses", "us/frm",
              "ncurses", "ratio", "(encode only)");
  std::printf("%-22s %6s | %-39s | %20s | %30s | %-17s | %s\n", "", "",
              "REP: none, ASCII glyphs, every glyph", "", "", "total/most a frame",
              "microseconds per frame, best run, no REP");
  for (const auto& c : all) Print(c);
  if (!settings->csv.empty()) WriteCsv(settings->csv, all);
  if (!settings->svg.empty()) WriteSvg(settings->svg, all);
  return 0;
}
