#include "progen/output_pieces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "progen/output_line.h"
#include "progen/program_generator.h"

namespace zuv::progen {

namespace {

// The characters an identifier keeps in the output.
constexpr int kIdentifierLength = 14;

// Sums wrap around like the 32-bit arithmetic they stand for.
int32_t wrapping_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t wrapping_multiply(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

void flush_if_long(ProgramGenerator& g) {
  if (g.output.out_len > kLineLength) flush_line(g);
}

// Writes the pending value: "-" for a negative value or for a zero after a "-", else the
// pending sign character, then the digits. Inline in settle_pending, which writes almost every
// value.
[[gnu::always_inline]] inline void write_pending_value(ProgramGenerator& g) {
  OutputLine& o = g.output;
  if (o.pending_value < 0 || (o.pending_value == 0 && o.zero_sign < 0)) {
    append_char(o, '-');
  } else if (o.pending_sign_char != 0) {
    append_char(o, o.pending_sign_char);
  }
  put_digits(g, o.pending_value < 0 ? -static_cast<int64_t>(o.pending_value) : o.pending_value);
  flush_if_long(g);
}

bool piece_is(const OutputLine& o, int length, std::string_view word) {
  if (static_cast<size_t>(length) != word.size()) return false;
  for (int k = 0; k < length; ++k) {
    if (o.out_piece[k + 1] != static_cast<uint8_t>(word[k])) return false;
  }
  return true;
}

// A pending sum is not folded into a product, a quotient or a continued number.
bool ends_the_sum(const OutputLine& o, int t, int v) {
  if (t == kPieceContinued) return true;
  // The words are a table of the program, not a list made at every call.
  static constexpr std::array<std::string_view, 5> kWords = {"div", "and", "shl", "shr", "mod"};
  if (t == kPieceWord && v == 3) {
    for (std::string_view word : kWords) {
      if (piece_is(o, v, word)) return true;
    }
  }
  return t == kPieceChar && (v == '*' || v == '/');
}

bool line_holds_word_at(const OutputLine& o, int start, std::string_view word) {
  if (start < 0 || o.out_len - start != static_cast<int>(word.size())) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (o.out_line[start + k] != static_cast<uint8_t>(word[k])) return false;
  }
  return true;
}

// The line ends with an operator word that starts at break_at, or just after a blank there:
// a number after it belongs to it and cannot take part in a sum.
bool line_ends_with_operator_word(const OutputLine& o) {
  static constexpr std::array<std::string_view, 7> kWords = {"div", "and", "shl", "shr",
                                                             "xor", "mod", "or"};
  for (std::string_view word : kWords) {
    if (line_holds_word_at(o, o.break_at, word)) return true;
    if (o.break_at < o.out_len && o.out_line[o.break_at] == ' ' &&
        line_holds_word_at(o, o.break_at + 1, word)) {
      return true;
    }
  }
  return false;
}

// A number written at once, negative ones in parentheses.
void write_value_now(ProgramGenerator& g, int32_t v) {
  OutputLine& o = g.output;
  if (v >= 0) {
    if (o.out_mode == kOutWord) {
      o.break_at = o.out_len;
      append_char(o, ' ');
    }
    put_digits(g, v);
    flush_if_long(g);
    o.out_mode = kOutWord;
  } else {
    append_char(o, '(');
    append_char(o, '-');
    put_digits(g, -static_cast<int64_t>(v));
    append_char(o, ')');
    flush_if_long(g);
    o.out_mode = kOutPlain;
  }
}

void make_pending(OutputLine& o, uint8_t sign_char, int32_t v) {
  o.pending_sign_char = sign_char;
  o.pending_value = v;
  o.break_at = o.out_len;
  o.zero_sign = 1;
  o.out_mode = kOutValue;
}

}  // namespace

// The two digits of every number 00 .. 99.
constexpr std::array<uint8_t, 200> make_digit_pairs() {
  std::array<uint8_t, 200> pairs{};
  for (int k = 0; k < 100; ++k) {
    pairs[2 * k] = static_cast<uint8_t>('0' + k / 10);
    pairs[2 * k + 1] = static_cast<uint8_t>('0' + k % 10);
  }
  return pairs;
}
constexpr std::array<uint8_t, 200> kDigitPairs = make_digit_pairs();

void put_digits(ProgramGenerator& g, int64_t n) {
  // The digits are made from the last one backwards.
  if (n >= 0 && n < 10) {
    append_char(g.output, static_cast<uint8_t>('0' + n));
    return;
  }
  uint8_t digits[20];
  int first = sizeof digits;
  uint64_t rest = static_cast<uint64_t>(n);
  // Values of the output are below 2^32: their digits are made in 32 bits, where a division by
  // ten is cheaper.
  for (; rest > UINT32_MAX; rest /= 10) digits[--first] = static_cast<uint8_t>('0' + rest % 10);
  uint32_t small = static_cast<uint32_t>(rest);
  // Two digits at a time from a table of the pairs 00 .. 99, then a first one left alone.
  while (small >= 10) {
    const uint8_t* const pair = kDigitPairs.data() + 2 * (small % 100);
    small /= 100;
    digits[--first] = pair[1];
    digits[--first] = pair[0];  // not "0" when it is the first digit, as small was 10 or more
  }
  if (small != 0) digits[--first] = static_cast<uint8_t>('0' + small);
  OutputLine& o = g.output;
  const int count = static_cast<int>(sizeof digits) - first;
  if (o.out_len + static_cast<int>(sizeof digits) <= kOutLineSize) {
    // Room for any number: the digits are copied byte by byte, without the general copy.
    uint8_t* const to = o.out_line.data() + o.out_len;
    for (int k = 0; k < count; ++k) to[k] = digits[first + k];
    o.out_len += count;
    return;
  }
  append_chars(o, digits + first, count);
}

namespace {

// The settling of put_piece when a sign or a value is pending: it is written (or folded into
// the sum) before the item, and what it leaves asks of the item as out_mode says.
[[gnu::noinline]] void settle_pending(ProgramGenerator& g, int t, int v) {
  OutputLine& o = g.output;
  for (bool settled = false; !settled;) {
    switch (o.out_mode) {
      case kOutPlain:
        if (t != kPieceContinued) o.break_at = o.out_len;
        settled = true;
        break;
      case kOutWord:
        if (t != kPieceContinued) o.break_at = o.out_len;
        if (t == kPieceWord) append_char(o, ' ');
        settled = true;
        break;
      case kOutSign:
        append_char(o, o.pending_addend > 0 ? '+' : '-');
        flush_if_long(g);
        o.break_at = o.out_len;
        settled = true;
        break;
      case kOutValue:
      case kOutValueSign:
        write_pending_value(g);
        o.out_mode -= 2;
        break;
      case kOutValueAddend:
        if (ends_the_sum(o, t, v)) {
          write_pending_value(g);
          o.pending_sign_char = '+';
          o.pending_value = o.pending_addend;
        } else {
          o.pending_value = wrapping_add(o.pending_value, o.pending_addend);
        }
        o.out_mode = kOutValue;
        break;
      default:  // glue
        settled = true;
        break;
    }
  }
}

// What the last item asks of item kind t before it is appended: a break point, a blank
// between words, or the pending sign or value.
inline void settle(ProgramGenerator& g, int t, int v) {
  OutputLine& o = g.output;
  if (o.out_mode == kOutPlain) {
    if (t != kPieceContinued) o.break_at = o.out_len;
  } else if (o.out_mode == kOutWord) {
    if (t != kPieceContinued) o.break_at = o.out_len;
    if (t == kPieceWord) append_char(o, ' ');
  } else if (o.out_mode != kOutGlue) {
    settle_pending(g, t, v);
  }
}

}  // namespace

void put_piece(ProgramGenerator& g, int t, int v) {
  OutputLine& o = g.output;
  if (t == kPieceChar && put_char_in_place(o, v)) return;
  settle(g, t, v);
  if (t == kPieceChar) {
    append_char(o, static_cast<uint8_t>(v));
  } else {
    append_chars(o, o.out_piece.data() + 1, std::min(v, kPieceSize - 1));
  }
  flush_if_long(g);
  if (t == kPieceChar && (v == ';' || v == '}')) o.semi_at = o.break_at = o.out_len;
  o.out_mode = t >= kPieceWord ? kOutWord : kOutPlain;
}

void put_text(ProgramGenerator& g, int t, std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (n + 1 < kPieceSize) g.output.out_piece[++n] = static_cast<uint8_t>(c);
  }
  put_piece(g, t, n);
}

void put_sign(ProgramGenerator& g, int s) {
  OutputLine& o = g.output;
  switch (o.out_mode) {
    case kOutSign:
    case kOutValueSign:
      o.pending_addend = wrapping_multiply(o.pending_addend, s);  // two signs combine
      break;
    case kOutValue:
      o.pending_addend = s;
      o.out_mode = kOutValueSign;
      break;
    case kOutValueAddend:
      o.pending_value = wrapping_add(o.pending_value, o.pending_addend);
      o.pending_addend = s;
      o.out_mode = kOutValueSign;
      break;
    default:
      o.break_at = o.out_len;
      o.pending_addend = s;
      o.out_mode = kOutSign;
      break;
  }
  o.zero_sign = o.pending_addend < 0 ? -1 : o.pending_addend > 0 ? 1 : 0;
}

void put_value(ProgramGenerator& g, int32_t v) {
  OutputLine& o = g.output;
  switch (o.out_mode) {
    case kOutWord:
      if (line_ends_with_operator_word(o)) {
        write_value_now(g, v);
      } else {
        make_pending(o, ' ', v);
      }
      break;
    case kOutPlain:
      if (o.out_len == o.break_at + 1 &&
          (o.out_line[o.break_at] == '*' || o.out_line[o.break_at] == '/')) {
        write_value_now(g, v);
      } else {
        make_pending(o, 0, v);
      }
      break;
    case kOutSign:
      o.pending_sign_char = '+';
      o.pending_value = wrapping_multiply(o.pending_addend, v);
      o.out_mode = kOutValue;
      break;
    case kOutValue:
      o.pending_addend = v;
      o.out_mode = kOutValueAddend;
      g.report("! Two numbers occurred without a sign between them");
      break;
    case kOutValueSign:
      o.pending_addend = wrapping_multiply(o.pending_addend, v);
      o.out_mode = kOutValueAddend;
      break;
    case kOutValueAddend:
      o.pending_value = wrapping_add(o.pending_value, o.pending_addend);
      o.pending_addend = v;
      g.report("! Two numbers occurred without a sign between them");
      break;
    default:  // glue
      write_value_now(g, v);
      break;
  }
}

namespace {

// The spelling of name p, made at its first write.
const WrittenSpelling& spelling_of(ProgramGenerator& g, int p) {
  ZeroedTable<WrittenSpelling>& spellings = g.output.spellings;
  if (spellings.empty()) spellings = ZeroedTable<WrittenSpelling>(kNameSlots);
  WrittenSpelling& spelling = spellings[static_cast<size_t>(p)];
  if (!spelling.made) {
    int n = 0;
    for (uint8_t c : g.names.characters(p)) {
      if (c == '_') continue;
      spelling.chars[n++] = c;
      if (n == kIdentifierLength) break;
    }
    spelling.length = static_cast<uint8_t>(n);
    spelling.made = true;
  }
  return spelling;
}

}  // namespace

void put_identifier(ProgramGenerator& g, int p) {
  OutputLine& o = g.output;
  const WrittenSpelling& spelling = spelling_of(g, p);
  if (put_identifier_in_place(o, p)) return;
  std::copy_n(spelling.chars.begin(), spelling.length, o.out_piece.begin() + 1);
  put_piece(g, kPieceWord, spelling.length);
}

}  // namespace zuv::progen
