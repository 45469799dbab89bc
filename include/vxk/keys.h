#pragma once
// Keys as ReadKey gives them: a one-byte string for a key with a character,
// the byte 0 and the scan code for the keys without one. Compare ReadKey's
// result with these, and give them to HeadlessSession::key to script input.

#include <string_view>

namespace vxk::keys {

inline constexpr std::string_view kEnter{"\r", 1};
inline constexpr std::string_view kEscape{"\x1b", 1};
inline constexpr std::string_view kTab{"\t", 1};
inline constexpr std::string_view kBackspace{"\b", 1};

inline constexpr std::string_view kUp{"\0H", 2};
inline constexpr std::string_view kDown{"\0P", 2};
inline constexpr std::string_view kLeft{"\0K", 2};
inline constexpr std::string_view kRight{"\0M", 2};
inline constexpr std::string_view kHome{"\0G", 2};
inline constexpr std::string_view kEnd{"\0O", 2};
inline constexpr std::string_view kPageUp{"\0I", 2};
inline constexpr std::string_view kPageDown{"\0Q", 2};
inline constexpr std::string_view kInsert{"\0R", 2};
inline constexpr std::string_view kDelete{"\0S", 2};
inline constexpr std::string_view kF1{"\0;", 2};
inline constexpr std::string_view kF10{"\0D", 2};

}  // namespace vxk::keys
