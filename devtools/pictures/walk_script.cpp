#include "pictures/walk_script.h"

#include <fstream>
#include <stdexcept>

namespace vxk::pictures {

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

std::string Number(int value) {
  return std::to_string(value);
}

// The page cell under the driver's pointer.
std::string PointerCell(const platform::MouseDriver& driver) {
  const int row = driver.y() / platform::MouseDriver::kCellPixels + 1;
  const int column = driver.x() / platform::MouseDriver::kCellPixels + 1;
  return "\"row\": " + Number(row) + ", \"column\": " + Number(column);
}

std::string StepJson(const platform::Machine& machine, const walkthrough::Step& step) {
  using Kind = walkthrough::Step::Kind;
  switch (step.kind) {
    case Kind::Key:
      return "{\"key\": {\"character\": " + Number(step.key.character) +
             ", \"scanCode\": " + Number(step.key.scanCode) + "}}";
    case Kind::Buttons:
      return "{\"buttons\": " + Number(step.buttons) + ", " + PointerCell(machine.mouseDriver()) +
             "}";
    case Kind::Move:
      return "{\"move\": {\"row\": " + Number(step.row) + ", \"column\": " + Number(step.column) +
             "}}";
  }
  return "{}";
}

}  // namespace

void WalkScript::startPath(walkthrough::Path path) {
  paths_.push_back({path, {}});
}

void WalkScript::addPoint(std::string_view name, std::string_view picture) {
  paths_.back().points.push_back({std::string(name), std::string(picture), {}});
}

void WalkScript::addStep(const platform::Machine& machine, const walkthrough::Step& step) {
  paths_.back().points.back().steps.push_back(StepJson(machine, step));
}

std::string WalkScript::json() const {
  std::string out = "{\"paths\": [";
  for (std::size_t p = 0; p < paths_.size(); ++p) {
    const PathPoints& path = paths_[p];
    out += p ? ",\n" : "\n";
    out += " {\"name\": " + Quoted(walkthrough::Name(path.path)) +
           ", \"mouse\": " + (path.path == walkthrough::Path::WithoutMouse ? "false" : "true") +
           ", \"points\": [";
    for (std::size_t i = 0; i < path.points.size(); ++i) {
      const Point& point = path.points[i];
      out += i ? ",\n" : "\n";
      out += "  {\"name\": " + Quoted(point.name) + ", \"picture\": " + Quoted(point.picture) +
             ", \"steps\": [";
      for (std::size_t s = 0; s < point.steps.size(); ++s) out += (s ? ", " : "") + point.steps[s];
      out += "]}";
    }
    out += "]}";
  }
  return out + "\n]}\n";
}

void WalkScript::write(const std::string& path) const {
  std::ofstream file(path);
  file << json();
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace vxk::pictures
