// Items appended to the output line: characters, operators, words and numbers, with the
// blanks that keep words apart and the folding of constant sums. A number is not written at
// once: it stays pending, so that "3+4" can still become "7", until an item that cannot take
// part in the sum arrives.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "progen/output_line.h"

namespace zuv::progen {

class ProgramGenerator;

// Kinds of item for put_piece.
inline constexpr int kPieceChar = 0;       // the single character v
inline constexpr int kPieceBreakable = 1;  // v characters of out_piece that may start a line
inline constexpr int kPieceWord = 2;       // v characters of out_piece forming a word
inline constexpr int kPieceContinued = 3;  // v characters of out_piece continuing the last item

// Appends an item, after settling what is pending.
void put_piece(ProgramGenerator& g, int t, int v);

// The most common item, the character c after a word or punctuation on a line that keeps it
// below the break, appended in place as put_piece(g, kPieceChar, c) would; false, with nothing
// done, in every other case.
inline bool put_char_in_place(OutputLine& o, int c) {
  if ((o.out_mode != kOutPlain && o.out_mode != kOutWord) || o.out_len >= kLineLength) {
    return false;
  }
  o.break_at = o.out_len;
  o.out_line[o.out_len++] = static_cast<uint8_t>(c);
  if (c == ';' || c == '}') o.semi_at = o.break_at = o.out_len;
  o.out_mode = kOutPlain;
  return true;
}

// Puts text into out_piece and appends it as an item of kind t.
void put_text(ProgramGenerator& g, int t, std::string_view text);

// The text of an operator as put_text(g, kPieceBreakable, text) appends it, in place when
// nothing is pending and the line then ends below the break; false, with nothing done, in every
// other case.
inline bool put_operator_in_place(OutputLine& o, std::string_view text) {
  const int n = static_cast<int>(text.size());
  if ((o.out_mode != kOutPlain && o.out_mode != kOutWord) || o.out_len + n > kLineLength) {
    return false;
  }
  o.break_at = o.out_len;
  std::memcpy(o.out_line.data() + o.out_len, text.data(), text.size());
  o.out_len += n;
  o.out_mode = kOutPlain;
  return true;
}

// Makes way for a word of n characters as put_piece would for kPieceWord (a break point, and a
// blank after a word), when nothing is pending and the word then ends below the break; false,
// with nothing done, in every other case. The caller appends the word and sets out_mode.
inline bool make_way_for_word(OutputLine& o, int n) {
  if (o.out_mode == kOutWord) {
    if (o.out_len + 1 + n > kLineLength) return false;
    o.break_at = o.out_len;
    o.out_line[o.out_len++] = ' ';
  } else if (o.out_mode == kOutPlain || o.out_mode == kOutGlue) {
    if (o.out_len + n > kLineLength) return false;
    if (o.out_mode == kOutPlain) o.break_at = o.out_len;
  } else {
    return false;
  }
  return true;
}

// Name p as put_identifier writes it, in place when its spelling has been made and
// make_way_for_word allows; false, with nothing done, in every other case.
inline bool put_identifier_in_place(OutputLine& o, int p) {
  if (o.spellings.empty()) return false;
  const WrittenSpelling& spelling = o.spellings[static_cast<size_t>(p)];
  if (!spelling.made || !make_way_for_word(o, spelling.length)) return false;
  static_assert(kLineLength + sizeof(WrittenSpelling) <= kOutLineSize);
  std::memcpy(o.out_line.data() + o.out_len, &spelling, sizeof(WrittenSpelling));
  o.out_len += spelling.length;
  o.out_mode = kOutWord;
  return true;
}

// A one-letter identifier c, in place when make_way_for_word allows; false, with nothing done,
// in every other case.
inline bool put_letter_in_place(OutputLine& o, int c) {
  if (!make_way_for_word(o, 1)) return false;
  o.out_line[o.out_len++] = static_cast<uint8_t>(c);
  o.out_mode = kOutWord;
  return true;
}

// A "+" (s = +1) or "-" (s = -1) that may fold into a constant.
void put_sign(ProgramGenerator& g, int s);

// A number that may fold with neighbouring numbers.
void put_value(ProgramGenerator& g, int32_t v);

// Appends the decimal digits of n >= 0.
void put_digits(ProgramGenerator& g, int64_t n);

// Name p as an identifier: "_" left out, at most 14 characters.
void put_identifier(ProgramGenerator& g, int p);

}  // namespace zuv::progen
