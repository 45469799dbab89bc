#pragma once
// Text for the screen: byte strings in code page 437 of at most 32767 bytes,
// and the operations an application builds its texts from. An argument out
// of range is a programming error: it stops the program with the fatal
// error report "Illegal function call" (see vxk/program.h).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>

namespace vxk::screen {

/// The longest string the toolkit builds.
inline constexpr std::size_t kMaxStringLength = 32767;

/// The character with code `code` as a 1-byte string, for the frame and
/// block characters of code page 437: Chr(219) is a full block. A code
/// outside 0-255 is fatal.
std::string Chr(int code, std::source_location where = std::source_location::current());

/// `count` copies of the character (code AND 255); a negative count is fatal.
std::string RepeatChar(int count, int code,
                       std::source_location where = std::source_location::current());

/// Decimal digits, after a blank for 0 and above or "-" below: " 2", "-7".
std::string NumberText(std::int16_t value);

/// The characters from 1-based position `p` to the end; "" past the end; a
/// position below 1 is fatal.
std::string Tail(std::string_view text, int p,
                 std::source_location where = std::source_location::current());

/// Bytes a-z become A-Z; every other byte is kept.
std::string UpperCase(std::string_view text);

/// Joins the parts; a result over 32767 bytes is fatal.
std::string Join(std::initializer_list<std::string_view> parts,
                 std::source_location where = std::source_location::current());

/// Byte-by-byte comparison as unsigned values; a proper prefix is smaller.
/// Negative, 0 or positive like std::string::compare.
int Compare(std::string_view a, std::string_view b);

/// A string that always holds exactly its length: shorter text is padded on
/// the right with blanks, longer text cut. Handy for fields of a fixed width
/// and for screen images (FixedString(kScreenImageBytes)).
class FixedString {
 public:
  explicit FixedString(std::size_t length, std::string_view text = {});
  FixedString& operator=(std::string_view text);

  std::size_t size() const { return bytes_.size(); }
  std::string_view view() const { return bytes_; }
  const std::string& str() const { return bytes_; }
  operator std::string_view() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace vxk::screen
