#include "screen/text.h"

#include <algorithm>

#include "screen/program.h"

namespace vxk::screen {

std::string Chr(int code, std::source_location where) {
  if (code < 0 || code > 255) StopWithError("Illegal function call", where);
  return WithStringSpace([&] { return std::string(1, static_cast<char>(code)); }, where);
}

std::string RepeatChar(int count, int code, std::source_location where) {
  // A count past the longest string would make a string that cannot exist.
  if (count < 0 || static_cast<std::size_t>(count) > kMaxStringLength) {
    StopWithError("Illegal function call", where);
  }
  return WithStringSpace(
      [&] { return std::string(static_cast<std::size_t>(count), static_cast<char>(code & 0xFF)); },
      where);
}

std::string NumberText(std::int16_t value) {
  return WithStringSpace([&] {
    std::string digits = std::to_string(value);
    return value >= 0 ? " " + digits : digits;
  });
}

std::string Tail(std::string_view text, int p, std::source_location where) {
  if (p < 1) StopWithError("Illegal function call", where);
  const auto from = static_cast<std::size_t>(p) - 1;
  if (from >= text.size()) return {};
  return WithStringSpace([&] { return std::string(text.substr(from)); }, where);
}

std::string UpperCase(std::string_view text) {
  return WithStringSpace([&] {
    std::string upper(text);
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
  });
}

std::string Join(std::initializer_list<std::string_view> parts, std::source_location where) {
  std::size_t length = 0;
  for (std::string_view part : parts) length += part.size();
  if (length > kMaxStringLength) StopWithError("Illegal function call", where);
  return WithStringSpace(
      [&] {
        std::string joined;
        joined.reserve(length);
        for (std::string_view part : parts) joined.append(part);
        return joined;
      },
      where);
}

int Compare(std::string_view a, std::string_view b) {
  // char_traits<char> orders bytes as unsigned char and a proper prefix
  // first, whatever the signedness of char.
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

FixedString::FixedString(std::size_t length, std::string_view text)
    : bytes_(WithStringSpace([&] { return std::string(length, ' '); })) {
  *this = text;
}

FixedString& FixedString::operator=(std::string_view text) {
  const std::size_t kept = std::min(text.size(), bytes_.size());
  std::copy_n(text.begin(), kept, bytes_.begin());
  std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(kept), bytes_.end(), ' ');
  return *this;
}

}  // namespace vxk::screen
