// The Pascal line being built by the writer. Lines are broken at 72 characters, after the last
// ";" when that leaves a short enough rest, else at the last point where an item began. Outside
// phase one an error location shows the line: the part built so far is what the message is
// about.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/zeroed_table.h"

namespace zuv::progen {

class ProgramGenerator;

// Positions 0 .. 144: lines are broken at 72 characters, the rest is overflow.
inline constexpr int kOutLineSize = 145;
// The longest line written.
inline constexpr int kLineLength = 72;
// Positions 1 .. 72 of out_piece hold the characters of the next item.
inline constexpr int kPieceSize = 73;

// Values of out_mode: what the last item asks of the next one.
inline constexpr int kOutPlain = 0;        // no separation (punctuation, operator)
inline constexpr int kOutWord = 1;         // a word or number: a following word needs a blank
inline constexpr int kOutSign = 2;         // a sign is pending in pending_addend
inline constexpr int kOutValue = 3;        // a value is pending, after pending_sign_char
inline constexpr int kOutValueSign = 4;    // a value and then a sign are pending
inline constexpr int kOutValueAddend = 5;  // a value and a signed second value are pending
inline constexpr int kOutGlue = 6;         // the next item is appended with no blank or break

// Progress on the terminal: a dot every 100 output lines, the count every 500.
inline constexpr int kDotEvery = 100;
inline constexpr int kCountEvery = 500;

// An identifier as the writer spells it: its characters without "_", at most 14 of them. All
// zeros is a spelling not yet made.
struct WrittenSpelling {
  std::array<uint8_t, 14> chars;
  uint8_t length;
  bool made;
};
static_assert(sizeof(WrittenSpelling) == 16, "a spelling is copied as 16 bytes");

struct OutputLine {
  std::array<uint8_t, kOutLineSize> out_line{};
  int out_len = 0;
  // Where the line may be broken, and the position just after the last ";" or "}" (0: none).
  int break_at = 0;
  int semi_at = 0;
  int out_mode = kOutPlain;
  int32_t pending_value = 0;
  int32_t pending_addend = 0;
  // Written before a pending value that is not negative: 0 (nothing), ' ' or '+'.
  uint8_t pending_sign_char = 0;
  // The sign of the last pending sign; a zero sum after a "-" is written "-0".
  int zero_sign = 1;
  std::array<uint8_t, kPieceSize> out_piece{};
  // The output line counts at which the next dot and the next count are printed.
  int32_t next_dot = kDotEvery;
  int32_t next_count = kCountEvery;
  // Open output comments: "{" at depth 0, "[" inside.
  int brace_depth = 0;
  // The spellings of the names written so far, by name number; made at a name's first write,
  // since a name's characters never change once it has been entered.
  ZeroedTable<WrittenSpelling> spellings;
};

// An empty line, nothing pending, the progress marks at their first values; the output line
// count starts at 1.
void start_output_line(ProgramGenerator& g);

// Appends one character; the buffer's last position is never passed.
inline void append_char(OutputLine& o, uint8_t c) {
  if (o.out_len < kOutLineSize) o.out_line[o.out_len++] = c;
}
// Appends n characters, as append_char of each would: those that do not fit are dropped.
inline void append_chars(OutputLine& o, const uint8_t* chars, int n) {
  const int room = kOutLineSize - o.out_len;
  const int kept = n < room ? n : room;
  if (kept <= 0) return;
  std::memcpy(o.out_line.data() + o.out_len, chars, static_cast<size_t>(kept));
  o.out_len += kept;
}

// Writes out_line up to break_at (or up to just after the last ";" when the rest then fits) as
// one line and keeps the rest.
void flush_line(ProgramGenerator& g);

// Settles everything pending and writes out the whole line.
void flush_all(ProgramGenerator& g);

}  // namespace zuv::progen
