// HeadlessSession: the headless machine behind a small public face, so an
// application's tests need none of the platform's classes.

#include <stdexcept>
#include <string>

#include "platform/current.h"
#include "platform/hosts/headless/headless.h"
#include "platform/machine.h"
#include "platform/page_cell.h"
#include "platform/pc_types.h"
#include "run/one_program.h"
#include "screen/program.h"
#include "vxk/run.h"

namespace vxk {

struct HeadlessSession::State {
  explicit State(const Options& options)
      : host(options.clockHundredths), machine(host, platform::Machine::Options{options.mouse}) {}
  platform::HeadlessHost host;
  platform::Machine machine;
};

HeadlessSession::HeadlessSession() : HeadlessSession(Options{}) {}
HeadlessSession::HeadlessSession(const Options& options)
    : state_(std::make_unique<State>(options)) {}
HeadlessSession::~HeadlessSession() = default;

HeadlessSession& HeadlessSession::key(double seconds, std::string_view key) {
  // A zero byte alone, or a zero scan code, is no key a keyboard sends.
  if (key.size() == 1 && key[0] != '\0') {
    state_->host.character(seconds, key[0]);
  } else if (key.size() == 2 && key[0] == '\0' && key[1] != '\0') {
    state_->host.extendedKey(seconds, static_cast<std::uint8_t>(key[1]));
  } else {
    throw std::invalid_argument("not a key as ReadKey gives it: " + std::to_string(key.size()) +
                                " bytes");
  }
  return *this;
}

HeadlessSession& HeadlessSession::type(double seconds, std::string_view text) {
  for (const char c : text) {
    state_->host.character(seconds, c);
    seconds = 0;
  }
  return *this;
}

HeadlessSession& HeadlessSession::moveMouse(double seconds, int row, int column) {
  state_->host.moveMouse(seconds, row, column);
  return *this;
}

HeadlessSession& HeadlessSession::mouseButtons(double seconds, std::uint16_t bits) {
  state_->host.mouseButtons(seconds, bits);
  return *this;
}

HeadlessSession& HeadlessSession::click(double seconds, std::uint16_t bits) {
  state_->host.click(seconds, bits);
  return *this;
}

HeadlessSession& HeadlessSession::after(double seconds, std::function<void()> action) {
  state_->host.after(seconds, [action = std::move(action)](platform::Machine&) { action(); });
  return *this;
}

HeadlessSession& HeadlessSession::when(std::function<bool()> condition,
                                       std::function<void()> action) {
  state_->host.when(
      [condition = std::move(condition)](const platform::Machine&) { return condition(); },
      [action = std::move(action)](platform::Machine&) { action(); });
  return *this;
}

int HeadlessSession::run(const std::function<void()>& program) {
  if (run::ProgramRunning()) {
    throw std::logic_error(std::string("HeadlessSession::run ") + run::kSecondRunRefused);
  }
  platform::MachineInstallation installation(state_->machine);
  return screen::RunProgram(program);
}

bool HeadlessSession::scriptDone() const {
  return state_->host.scriptDone();
}

double HeadlessSession::elapsedSeconds() const {
  return static_cast<double>(state_->host.elapsed()) / 100.0;
}

std::uint8_t HeadlessSession::charAt(int row, int column) const {
  return platform::CellOnPage(state_->machine.page(), row, column).character;
}

std::uint8_t HeadlessSession::attrAt(int row, int column) const {
  return platform::CellOnPage(state_->machine.page(), row, column).attribute;
}

std::string HeadlessSession::textAt(int row, int column, int length) const {
  return platform::TextOnPage(state_->machine.page(), row, column, length);
}

std::string HeadlessSession::row(int row) const {
  return textAt(row, 1, platform::kColumns);
}

bool HeadlessSession::shows(std::string_view text) const {
  for (int r = 1; r <= platform::kRows; ++r) {
    if (row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

std::string HeadlessSession::screenImage() const {
  const auto& page = state_->machine.page();
  return std::string(page.begin(), page.end());
}

}  // namespace vxk
