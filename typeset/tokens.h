// The 16-bit tokens of ZUVPRESS's typesetting: characters, layout tokens, and the references to
// names and texts. A reference is a class base plus a number below 10,240, so value div 10,240
// gives the class and value mod 10,240 the number.
#pragma once

namespace zuv::docgen {

// Characters in the internal code stand for themselves: 0 to 127.

// Layout tokens.
inline constexpr int tok_math_bin = 131;       // writes "\mathbin{"
inline constexpr int tok_math_rel = 132;       // writes "\mathrel{"
inline constexpr int tok_math_op = 133;        // writes "\mathop{"
inline constexpr int tok_cancel_all = 134;     // deletes the blanks and tokens 139..142 after it
inline constexpr int tok_cancel_breaks = 135;  // deletes the tokens 139..142 after it
inline constexpr int tok_level_in = 136;       // "\1" in outer mode
inline constexpr int tok_level_out = 137;      // "\2" in outer mode
inline constexpr int tok_option = 138;         // "\3" and the digit token after it, outer mode
inline constexpr int tok_step_back = 139;      // "\4" in outer mode
inline constexpr int tok_soft_break = 140;     // break, "\5"
inline constexpr int tok_line_break = 141;     // break, "\6"
inline constexpr int tok_strong_break = 142;   // break, "\7"
inline constexpr int tok_stop = 143;           // ends the output of a translation

// References: class bases.
inline constexpr int kTokenClassSize = 10240;
inline constexpr int tok_identifier_base = 10240;  // class 1: identifier p
inline constexpr int tok_reserved_base = 20480;    // class 2: reserved word p
inline constexpr int tok_section_base = 30720;     // class 3: section name p
inline constexpr int tok_text_base = 40960;        // class 4: text t, read in place
inline constexpr int tok_inner_text_base = 51200;  // class 5: text t, read in inner mode

constexpr int identifier_token(int p) {
  return tok_identifier_base + p;
}
constexpr int reserved_token(int p) {
  return tok_reserved_base + p;
}
constexpr int section_token(int p) {
  return tok_section_base + p;
}
constexpr int text_token(int t) {
  return tok_text_base + t;
}
constexpr int inner_text_token(int t) {
  return tok_inner_text_base + t;
}

// What next_out_token returns besides characters and the tokens 131..143; token_name then holds
// the name's number.
inline constexpr int out_section = 128;
inline constexpr int out_reserved = 129;
inline constexpr int out_identifier = 130;

}  // namespace zuv::docgen
