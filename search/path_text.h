// Small text helpers shared by the files of the search unit: separators at the end of a
// directory text, and comparisons that ignore the case of ASCII letters as DOS names do.
#pragma once

#include <string>
#include <string_view>

#include "platform/host_path.h"

namespace zuv {

// The letters "A".."Z" become "a".."z"; every other byte stays.
constexpr char lower_case(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

inline bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower_case(a[i]) != lower_case(b[i])) return false;
  }
  return true;
}

// A directory text ends in a separator; "/" is added when it ends in none of "\", "/", ":".
inline std::string with_trailing_separator(std::string text) {
  if (text.empty() || !is_dir_separator(text.back())) text += '/';
  return text;
}

}  // namespace zuv
