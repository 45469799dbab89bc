#include "toolkit_check.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fuzz_input.h"
#include "platform/current.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/page_cell.h"
#include "vxk/console.h"
#include "vxk/direct_video.h"
#include "vxk/program.h"
#include "vxk/text.h"
#include "vxk/window.h"
#include "window/frame_styles.h"

namespace vxk::fuzz {

namespace {

using platform::Cell;
using platform::kColumns;
using platform::kRows;
using platform::TextPage;

constexpr std::size_t kLongestImage = 5000;  // past the page's 4000 bytes
constexpr std::uint8_t kShade = 177;
constexpr std::string_view kReport = "Illegal function call in module ";

// A clock that moves on at every poll, and a key offered at every other
// poll, so the fatal error report's wait for a key ends (the keys offered
// before it are discarded by the report itself).
class AnsweringHost : public platform::Host {
 public:
  std::uint32_t clockHundredths() override { return clock_; }
  void poll(platform::Machine& machine) override {
    clock_ = (clock_ + 1) % (24u * 3600u * 100u);
    offer_ = !offer_;
    if (offer_ && machine.keyboard().empty()) machine.keyboard().push({' ', 0x39});
  }

 private:
  std::uint32_t clock_ = 9u * 3600u * 100u;
  bool offer_ = false;
};

// A row, column or count near the page more often than far from it.
std::int16_t Near(FuzzInput& in) {
  const std::uint8_t b = in.byte();
  return b < 192 ? static_cast<std::int16_t>(b - 40) : static_cast<std::int16_t>(in.word());
}

// A count that now and then lies at or beyond the longest string.
int Count(FuzzInput& in) {
  const std::uint8_t b = in.byte();
  if (b < 160) return b - 20;
  if (b < 224) return static_cast<std::int16_t>(in.word());
  return static_cast<int>(screen::kMaxStringLength) - 2 + in.byte() % 5;
}

std::string Bytes(FuzzInput& in, std::size_t length) {
  std::string bytes(in.take(length));
  bytes.resize(length, static_cast<char>(in.byte()));
  return bytes;
}

// The picture rule: each run of "#" takes the next value, right-aligned,
// or whole after "%" when it does not fit; the rest is printed as it stands.
std::string Formatted(std::string_view picture, const std::vector<std::int16_t>& values) {
  std::string out;
  std::size_t next = 0, at = 0;
  while (at < picture.size() && next < values.size()) {
    if (picture[at] != '#') {
      out += picture[at++];
      continue;
    }
    std::size_t run = 0;
    while (at + run < picture.size() && picture[at + run] == '#') ++run;
    const std::string digits = std::to_string(values[next++]);
    out += digits.size() > run ? "%" + digits : std::string(run - digits.size(), ' ') + digits;
    at += run;
  }
  return out + std::string(picture.substr(at));
}

class Run {
 public:
  explicit Run(FuzzInput& in) : machine_(host_), installation_(machine_), in_(in) {
    expected_ = machine_.page();
  }

  std::optional<std::string> operator()();

 private:
  void step();
  void prtScrn();
  void putScrn(bool fixed);
  void getScrn();
  void doWindow();
  void printUsing();
  void repeatChar();
  void chr();
  void cellOrCursor();
  void setColors();

  // Around each call: how it may end.
  enum class Ending { Returns, Stops, Either };
  void calling(std::string what, bool stops) {
    calling(std::move(what), stops ? Ending::Stops : Ending::Returns);
  }
  void calling(std::string what, Ending ending) {
    call_ = std::move(what);
    ending_ = ending;
    running_ = true;
  }
  void returned();
  void checkPage(std::string_view what);
  // The console as the routines document it.
  void print(std::string_view text);
  void newLine();

  void fail(const std::string& what) {
    if (!failure_) failure_ = what + " (step " + std::to_string(steps_) + ": " + call_ + ")";
  }

  AnsweringHost host_;
  platform::Machine machine_;
  platform::MachineInstallation installation_;
  FuzzInput& in_;
  TextPage expected_;
  int cursorRow_ = 1, cursorColumn_ = 1;
  int foreground_ = 7, background_ = 0;
  std::uint8_t attribute_ = 0x07;
  int steps_ = 0;
  std::string call_;
  Ending ending_ = Ending::Returns;
  bool running_ = false;
  std::optional<std::string> failure_;
};

std::optional<std::string> Run::operator()() {
  try {
    screen::RunProgram([&] {
      while (!in_.empty() && !failure_) step();
    });
  } catch (const std::exception& e) {
    fail(std::string("an exception left the routine: ") + e.what());
    return failure_;
  }
  if (running_) {
    // The call ended the program: only the fatal error report may do that.
    if (ending_ == Ending::Returns) fail("stopped the program, with arguments it documents");
    const std::string_view page(reinterpret_cast<const char*>(machine_.page().data()),
                                machine_.page().size());
    std::string characters;
    for (std::size_t i = 0; i < page.size(); i += 2) characters += page[i];
    if (characters.find(kReport) == std::string::npos) fail("ended without the fatal error report");
  }
  return failure_;
}

void Run::step() {
  ++steps_;
  switch (in_.byte() % 10) {
    case 0:
      prtScrn();
      break;
    case 1:
      putScrn(false);
      break;
    case 2:
      putScrn(true);
      break;
    case 3:
      getScrn();
      break;
    case 4:
      doWindow();
      break;
    case 5:
      printUsing();
      break;
    case 6:
      repeatChar();
      break;
    case 7:
      chr();
      break;
    case 8:
      cellOrCursor();
      break;
    case 9:
      setColors();
      break;
  }
}

void Run::returned() {
  running_ = false;
  if (ending_ == Ending::Stops) fail("returned, where the arguments are out of its range");
}

void Run::checkPage(std::string_view what) {
  if (machine_.page() == expected_) return;
  for (int cell = 0; cell < platform::kCells; ++cell) {
    if (platform::CellAt(machine_.page(), cell) != platform::CellAt(expected_, cell)) {
      fail(std::string(what) + ": the cell at row " + std::to_string(platform::RowOfCell(cell)) +
           ", column " + std::to_string(platform::ColumnOfCell(cell)) + " is not as documented");
      return;
    }
  }
}

// The bytes go into consecutive cells from (row, column), running on past
// column 80; those off the page are dropped.
void Run::prtScrn() {
  const std::int16_t row = Near(in_), column = Near(in_);
  const auto attribute = static_cast<std::int16_t>(in_.word());
  const std::size_t length = in_.byte() % 4 == 0 ? in_.word() % 5000 : in_.byte();
  const std::string text = Bytes(in_, length);
  calling("PrtScrn", false);
  screen::PrtScrn(text, row, column, attribute);
  returned();
  const std::int64_t start = (std::int64_t{row} - 1) * kColumns + (column - 1);
  for (std::size_t k = 0; k < text.size(); ++k) {
    const std::int64_t cell = start + static_cast<std::int64_t>(k);
    if (cell >= 0 && cell < platform::kCells) {
      platform::SetCell(expected_, static_cast<int>(cell),
                        {static_cast<std::uint8_t>(text[k]), static_cast<std::uint8_t>(attribute)});
    }
  }
  checkPage("PrtScrn");
}

// The first bytes of the page, at most 4000, into an image whose length
// does not change.
void Run::putScrn(bool fixed) {
  const std::size_t length = in_.word() % kLongestImage;
  const std::string before = Bytes(in_, length);
  std::string image = before;
  calling(fixed ? "PutScrn (fixed length)" : "PutScrn", false);
  if (fixed) {
    screen::FixedString fixedImage(length, before);
    screen::PutScrn(fixedImage);
    image = fixedImage.str();
  } else {
    screen::PutScrn(image);
  }
  returned();
  const std::size_t copied = std::min(length, screen::kScreenImageBytes);
  if (image.size() != length) fail("the image changed its length");
  if (image.compare(0, copied, reinterpret_cast<const char*>(expected_.data()), copied) != 0 ||
      image.compare(copied, std::string::npos, before, copied) != 0) {
    fail("the image does not hold the page's bytes and its own after them");
  }
  checkPage("PutScrn");
}

void Run::getScrn() {
  const std::string image = Bytes(in_, in_.word() % kLongestImage);
  calling("GetScrn", false);
  screen::GetScrn(image);
  returned();
  std::copy_n(image.begin(), std::min(image.size(), screen::kScreenImageBytes), expected_.begin());
  checkPage("GetScrn");
}

// Whether a shadow of `style` fits beside the window: its bottom on row 24
// or above, two free columns on its side and one more on the right.
bool ShadowFits(int style, int row, int column, int height, int width) {
  const bool left = style == 1 || style == 3, right = style == 2 || style == 4;
  if (!left && !right) return false;
  const int side = left ? column - 2 : column + width;
  return row + height <= kRows && side >= 1 && side + 2 <= kColumns;
}

// A window on the screen changes only its own cells and its shadow's, with
// the frame's corners and the shade where they belong; one off the screen
// changes nothing; a refused shadow comes back as 0 either way. Sizes the
// routine does not describe (no row, or a frame narrower than its corners)
// may end in the fatal error report.
void Run::doWindow() {
  const int row = Near(in_), column = Near(in_), height = Near(in_), width = Near(in_);
  const auto foreground =
      static_cast<std::int16_t>(in_.byte() % 4 == 0 ? in_.word() : in_.byte() % 32);
  const auto background =
      static_cast<std::int16_t>(in_.byte() % 4 == 0 ? in_.word() : in_.byte() % 16);
  const auto frame = static_cast<std::int16_t>(in_.byte() % 8 == 0 ? in_.word() : in_.byte() % 7);
  const auto asked =
      static_cast<std::int16_t>(in_.byte() % 8 == 0 ? in_.word() : in_.byte() % 7 - 1);
  const std::string title(in_.take(in_.byte() % 100));
  const auto titlePosition = static_cast<std::int16_t>(in_.byte() % 6 - 1);
  const window::FrameStyle* style = window::FindFrameStyle(frame);
  const bool described = height >= 1 && width >= 2;
  const bool onScreen =
      row >= 1 && column >= 1 && row + height - 1 <= kRows && column + width - 1 <= kColumns;
  std::int16_t shadow = asked;
  calling("DoWindow(" + std::to_string(row) + ", " + std::to_string(column) + ", " +
              std::to_string(height) + ", " + std::to_string(width) + ", frame " +
              std::to_string(frame) + ", shadow " + std::to_string(asked) + ")",
          described || !onScreen ? Ending::Returns : Ending::Either);
  window::DoWindow(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column),
                   static_cast<std::int16_t>(height), static_cast<std::int16_t>(width), foreground,
                   background, frame, shadow, title, titlePosition);
  returned();
  const bool fits = asked > 0 && ShadowFits(asked, row, column, height, width);
  if (shadow != (asked <= 0 || fits ? asked : 0)) fail("the shadow style came back wrong");
  if (!onScreen) {
    checkPage("DoWindow off the screen");
    return;
  }
  const TextPage& page = machine_.page();
  if (described) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kColumns; ++c) {
        const bool inBox =
            r >= row && r <= row + height && c >= column - 2 && c <= column + width + 1;
        if (!inBox && platform::CellAt(page, r, c) != platform::CellAt(expected_, r, c)) {
          fail("a cell outside the window and its shadow changed");
          return;
        }
      }
    }
    // A title of width - 5 characters between brackets reaches a corner
    // (the documented rule), so the corners are looked at without one.
    const bool titled = !title.empty() && title.size() + 4 < static_cast<std::size_t>(width);
    const auto attribute = static_cast<std::uint8_t>((background & 7) * 16 + foreground);
    const Cell corner = platform::CellAt(page, row, column);
    if (!titled && corner != Cell{style ? style->topLeft : std::uint8_t{' '}, attribute}) {
      fail("the window's top-left corner is not its frame's, in its colours");
    }
    if (!titled && style && height >= 2 &&
        platform::CellAt(page, row + height - 1, column + width - 1).character !=
            style->bottomRight) {
      fail("the window's bottom-right corner is not its frame's");
    }
    if (fits &&
        platform::CellAt(page, row + height, asked % 2 == 1 ? column - 2 : column + 2).character !=
            kShade) {
      fail("no shade where the shadow begins");
    }
  }
  expected_ = page;
}

void Run::printUsing() {
  std::string picture(in_.take(in_.byte()));
  for (char& c : picture) {
    if (static_cast<unsigned char>(c) % 3 == 0) c = '#';
  }
  std::vector<std::int16_t> values(in_.byte() % 7);
  for (auto& value : values) value = static_cast<std::int16_t>(in_.word());
  const std::string expected = Formatted(picture, values);
  // The routines take their values as a list written at the call.
  const std::function<void(std::string_view)> call = [&](std::string_view p) {
    const auto& v = values;
    switch (v.size()) {
      case 0:
        screen::PrintUsing(p, {});
        break;
      case 1:
        screen::PrintUsing(p, {v[0]});
        break;
      case 2:
        screen::PrintUsing(p, {v[0], v[1]});
        break;
      case 3:
        screen::PrintUsing(p, {v[0], v[1], v[2]});
        break;
      case 4:
        screen::PrintUsing(p, {v[0], v[1], v[2], v[3]});
        break;
      case 5:
        screen::PrintUsing(p, {v[0], v[1], v[2], v[3], v[4]});
        break;
      default:
        screen::PrintUsing(p, {v[0], v[1], v[2], v[3], v[4], v[5]});
        break;
    }
  };
  calling("PrintUsing", false);
  call(picture);
  returned();
  print(expected);
  newLine();
  checkPage("PrintUsing");
}

void Run::repeatChar() {
  const int count = Count(in_);
  const int code = Near(in_);
  calling("RepeatChar(" + std::to_string(count) + ", " + std::to_string(code) + ")",
          count < 0 || count > static_cast<int>(screen::kMaxStringLength));
  const std::string repeated = screen::RepeatChar(count, code);
  returned();
  if (repeated != std::string(static_cast<std::size_t>(count), static_cast<char>(code & 0xFF))) {
    fail("not count copies of the character");
  }
  checkPage("RepeatChar");
}

void Run::chr() {
  const int code = Near(in_) * (in_.byte() % 4 == 0 ? 8 : 1);
  calling("Chr(" + std::to_string(code) + ")", code < 0 || code > 255);
  const std::string character = screen::Chr(code);
  returned();
  if (character != std::string(1, static_cast<char>(code))) fail("not the character");
  checkPage("Chr");
}

void Run::cellOrCursor() {
  const bool cursor = in_.byte() % 2 == 0;
  const int row = Near(in_), column = Near(in_);
  const bool off = !platform::OnPage(row, column);
  if (cursor) {
    calling("LocateCursor(" + std::to_string(row) + ", " + std::to_string(column) + ")", off);
    screen::LocateCursor(row, column);
    returned();
    cursorRow_ = row;
    cursorColumn_ = column;
  } else {
    calling("CellAttribute(" + std::to_string(row) + ", " + std::to_string(column) + ")", off);
    const std::int16_t attribute = screen::CellAttribute(row, column);
    returned();
    if (attribute != platform::CellAt(expected_, row, column).attribute) fail("another attribute");
  }
  checkPage("LocateCursor or CellAttribute");
}

void Run::setColors() {
  const auto colour = [&]() -> std::optional<int> {
    const std::uint8_t b = in_.byte();
    if (b % 4 == 0) return std::nullopt;
    return b % 40 - 4;
  };
  const std::optional<int> foreground = colour(), background = colour(), border = colour();
  const auto outside = [](std::optional<int> value, int highest) {
    return value && (*value < 0 || *value > highest);
  };
  calling("SetColors", outside(foreground, 31) || outside(background, 15) || outside(border, 15));
  screen::SetColors(foreground, background, border);
  returned();
  // The console's colours, as the attribute that printing uses.
  foreground_ = foreground.value_or(foreground_);
  background_ = background.value_or(background_);
  attribute_ = static_cast<std::uint8_t>((foreground_ & 15) + 16 * (background_ & 7) +
                                         (foreground_ >= 16 ? 128 : 0));
  checkPage("SetColors");
}

void Run::print(std::string_view text) {
  for (char c : text) {
    platform::SetCell(expected_, cursorRow_, cursorColumn_,
                      {static_cast<std::uint8_t>(c), attribute_});
    if (cursorColumn_ < kColumns) {
      ++cursorColumn_;
    } else {
      newLine();
    }
  }
}

void Run::newLine() {
  cursorColumn_ = 1;
  if (cursorRow_ < kRows) {
    ++cursorRow_;
    return;
  }
  std::copy(expected_.begin() + kColumns * 2, expected_.end(), expected_.begin());
  for (int column = 1; column <= kColumns; ++column) {
    platform::SetCell(expected_, kRows, column, {' ', attribute_});
  }
}

}  // namespace

std::optional<std::string> CheckToolkitInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  return Run(in)();
}

}  // namespace vxk::fuzz
