#include "progen/pascal_writer.h"

#include <algorithm>
#include <array>
#include <string>

#include "progen/output_line.h"
#include "progen/output_pieces.h"
#include "progen/output_reader.h"
#include "progen/output_stack.h"
#include "progen/program_generator.h"
#include "progen/source_map.h"
#include "progen/token_codes.h"
#include "progen/turbo_pascal.h"

namespace zuv::progen {

namespace {

// The largest values that can still take one more digit.
constexpr int64_t kDecimalLimit = 214748364;
constexpr int64_t kOctalLimit = 268435456;
constexpr int64_t kHexLimit = 134217728;

constexpr bool is_letter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// The value of c as a digit of the base, or -1.
int digit_value(int c, int base) {
  int d = -1;
  if (is_digit(c)) {
    d = c - '0';
  } else if (c >= 'A' && c <= 'F') {
    d = c - 'A' + 10;
  } else if (c >= 'a' && c <= 'f') {
    d = c - 'a' + 10;
  }
  return d < base ? d : -1;
}

// Characters written as they stand.
constexpr bool is_punctuation(int c) {
  return (c >= 33 && c <= 38) || (c >= 40 && c <= 42) || c == 44 || c == 47 ||
         (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || c == 123 || c == 124;
}

// How write_token treats a token: most are a letter, a digit or a punctuation character.
constexpr uint8_t kTreatOther = 0;
constexpr uint8_t kTreatLetter = 1;
constexpr uint8_t kTreatDigit = 2;
constexpr uint8_t kTreatPunctuation = 3;

constexpr std::array<uint8_t, 256> make_treatments() {
  std::array<uint8_t, 256> treatments{};
  for (int c = 0; c < 256; ++c) {
    treatments[c] = is_letter(c)        ? kTreatLetter
                    : is_digit(c)       ? kTreatDigit
                    : is_punctuation(c) ? kTreatPunctuation
                                        : kTreatOther;
  }
  return treatments;
}
constexpr std::array<uint8_t, 256> kTreatment = make_treatments();

// Appends token c at the next position of out_piece; the last position takes every character
// after it.
void store_in_piece(OutputLine& o, int& pos, int c) {
  if (pos < kLineLength) ++pos;
  o.out_piece[pos] = static_cast<uint8_t>(c);
}

// The rest of a real constant: its fraction and exponent, as one piece that continues the
// number before it. pos characters are already in out_piece; t is the current token. Leaves
// the token that ended it in t.
void write_real(ProgramGenerator& g, int pos, int& t) {
  OutputLine& o = g.output;
  do {
    store_in_piece(o, pos, t);
    const bool exponent = t == 'E';
    t = read_output_token(g);
    if (exponent && (t == '+' || t == '-')) {
      store_in_piece(o, pos, t);
      t = read_output_token(g);
    }
    if (t == 'e') t = 'E';
  } while (t == 'E' || is_digit(t));
  if (pos == kLineLength) g.report("! Fraction too long");
  put_piece(g, kPieceContinued, pos);
}

// A decimal constant from its first digit t; a real constant when an exponent or a fraction
// follows. Leaves the token after it in t.
void write_decimal(ProgramGenerator& g, int& t) {
  int64_t n = t - '0';
  for (;;) {
    t = read_output_token(g);
    if (!is_digit(t)) break;
    if (n >= kDecimalLimit) {
      g.report("! Constant too big");
    } else {
      n = 10 * n + (t - '0');
    }
  }
  put_value(g, static_cast<int32_t>(n));
  if (t == 'e') t = 'E';
  if (t == 'E') write_real(g, 0, t);
}

// An octal or hexadecimal constant after its prefix token. Leaves the token after it in t.
void write_radix_constant(ProgramGenerator& g, int base, int64_t limit, int& t) {
  int64_t n = 0;
  for (;;) {
    t = read_output_token(g);
    const int d = digit_value(t, base);
    if (d < 0) break;
    if (n >= limit) {
      g.report("! Constant too big");
    } else {
      n = base * n + d;
    }
  }
  put_value(g, static_cast<int32_t>(n));
}

// A Pascal string from its opening quote up to its closing one. A quote right after it (the
// source had a doubled quote) glues the next part on. Leaves the token after it in t.
void write_string(ProgramGenerator& g, int& t) {
  OutputLine& o = g.output;
  for (;;) {
    o.out_piece[1] = '\'';
    int pos = 1;
    for (;;) {
      const int c = read_output_token(g);
      if (c == 0 && g.stack.stack_depth == 0) break;
      store_in_piece(o, pos, c);
      if (c == '\'') break;
    }
    if (pos == kLineLength) g.report("! String too long");
    put_piece(g, kPieceBreakable, pos);
    t = read_output_token(g);
    if (t != '\'') return;
    o.out_mode = kOutGlue;
  }
}

// A verbatim string: its characters up to the closing token, written as they stand.
void write_verbatim(ProgramGenerator& g) {
  OutputLine& o = g.output;
  int pos = 0;
  for (;;) {
    const int c = read_output_token(g);
    if (c == 0 && g.stack.stack_depth == 0) break;
    store_in_piece(o, pos, c);
    if (c == tk_verbatim) break;
  }
  if (pos == kLineLength) g.report("! Verbatim string too long");
  put_piece(g, kPieceBreakable, std::max(pos - 1, 0));
}

// The mark of a module's code: {7:} at its start, {:7} at its end; inside an output comment
// the braces become brackets.
void write_module_mark(ProgramGenerator& g, int32_t v) {
  const bool in_comment = g.output.brace_depth > 0;
  put_piece(g, kPieceChar, in_comment ? '[' : '{');
  if (v > 0) note_module_mark(g, true);
  if (v > 0) {
    put_value(g, v);
    put_piece(g, kPieceChar, ':');
  } else {
    put_piece(g, kPieceChar, ':');
    put_value(g, -v);
  }
  put_piece(g, kPieceChar, in_comment ? ']' : '}');
  if (v < 0) note_module_mark(g, false);
}

// An operator of two characters, which may start a line.
void put_operator(ProgramGenerator& g, std::string_view text) {
  if (!put_operator_in_place(g.output, text)) put_text(g, kPieceBreakable, text);
}

// Acts on token t. Returns true when a token after it has been read and is left in t.
bool write_token(ProgramGenerator& g, int& t) {
  OutputLine& o = g.output;
  const uint8_t treatment =
      static_cast<unsigned>(t) < kTreatment.size() ? kTreatment[t] : kTreatOther;
  switch (treatment) {
    case kTreatLetter:
      // A one-letter identifier.
      if (!put_letter_in_place(o, t)) {
        o.out_piece[1] = static_cast<uint8_t>(t);
        put_piece(g, kPieceWord, 1);
      }
      return false;
    case kTreatDigit:
      write_decimal(g, t);
      return true;
    case kTreatPunctuation:
      if (!put_char_in_place(o, t)) put_piece(g, kPieceChar, t);
      if (g.tracker.structure_state == kStructHeadingEnded) program_heading_ended(g);
      return false;
    default:
      break;
  }
  switch (t) {
    case 0:
      return false;
    case tk_identifier:
      if (written_as_it_stands(g.turbo, g.tracker, g.stack.current_value)) {
        if (!put_identifier_in_place(o, g.stack.current_value)) {
          put_identifier(g, g.stack.current_value);
        }
        return false;
      }
      return offer_to_turbo_pascal(g, g.stack.current_value, t);
    case tk_octal:
      write_radix_constant(g, 8, kOctalLimit, t);
      return true;
    case tk_hex:
      write_radix_constant(g, 16, kHexLimit, t);
      return true;
    case tk_number:
      put_value(g, g.stack.current_value);
      return false;
    case tk_check_sum:
      put_value(g, static_cast<int32_t>(g.pool.pool_checksum));
      return false;
    case '.': {
      const int next = read_output_token(g);
      if (next == '.') {
        put_operator(g, "..");
        return false;
      }
      if (is_digit(next)) {
        o.out_piece[1] = '.';
        t = next;
        write_real(g, 1, t);
        return true;
      }
      put_piece(g, kPieceChar, '.');
      t = next;
      return true;
    }
    case '+':
      put_sign(g, 1);
      return false;
    case '-':
      put_sign(g, -1);
      return false;
    case tk_assign:
      put_operator(g, ":=");
      return false;
    case tk_not_equal:
      put_operator(g, "<>");
      return false;
    case tk_less_equal:
      put_operator(g, "<=");
      return false;
    case tk_greater_equal:
      put_operator(g, ">=");
      return false;
    case tk_equivalence:
      put_operator(g, "==");
      return false;
    case tk_double_dot:
      put_operator(g, "..");
      return false;
    case '\'':
      write_string(g, t);
      return true;
    case tk_comment_open:
      put_piece(g, kPieceChar, o.brace_depth == 0 ? '{' : '[');
      ++o.brace_depth;
      return false;
    case tk_comment_close:
      if (o.brace_depth > 0) {
        --o.brace_depth;
        put_piece(g, kPieceChar, o.brace_depth == 0 ? '}' : ']');
      } else {
        g.report("! Extra @}");
      }
      return false;
    case tk_module_number:
      write_module_mark(g, g.stack.current_value);
      return false;
    case tk_join:
      put_piece(g, kPieceContinued, 0);
      o.out_mode = kOutGlue;
      return false;
    case tk_verbatim:
      write_verbatim(g);
      return false;
    case tk_force_line:
      flush_all(g);
      return false;
    default:
      g.report("! Can't output ASCII code " + std::to_string(t));
      return false;
  }
}

}  // namespace

void write_program(ProgramGenerator& g) {
  int t = 0;
  bool have_token = false;
  for (;;) {
    if (!have_token) {
      if (g.stack.stack_depth == 0) break;
      t = read_output_token(g);
    }
    have_token = write_token(g, t);
  }
}

}  // namespace zuv::progen
