// The codes of ZUVBUILD's tokens: the one-byte tokens that replacement texts hold, the control
// codes that the scanner returns for "@" codes, and the bases of the two-byte tokens.
#pragma once

#include <cstdint>

namespace zuv::progen {

// One-byte tokens of a replacement text. Every other code below 128 is the character itself.
inline constexpr int tk_param = 0;           // "#" in a macro with a parameter
inline constexpr int tk_verbatim = 2;        // "@=" ... "@>", closed by a second tk_verbatim
inline constexpr int tk_force_line = 3;      // "@\"
inline constexpr int tk_comment_open = 9;    // "@{" or "(*"
inline constexpr int tk_comment_close = 10;  // "@}" or "*)"
inline constexpr int tk_octal = 12;          // "@'"; also a form feed in Pascal text
inline constexpr int tk_hex = 13;            // "@"" or "$"; also a carriage return
inline constexpr int tk_assign = 24;         // ":="
inline constexpr int tk_not_equal = 26;      // "<>"
inline constexpr int tk_less_equal = 28;     // "<="
inline constexpr int tk_greater_equal = 29;  // ">="
inline constexpr int tk_equivalence = 30;    // "=="
inline constexpr int tk_double_dot = 32;     // ".."
inline constexpr int tk_check_sum = 125;     // "@$"; "}" never stays in a text
inline constexpr int tk_join = 127;          // "@&"

// Results of the scanner that never stand in a text as such.
inline constexpr int tk_identifier = 130;    // the lexeme is an identifier or a string
inline constexpr int tk_control_text = 131;  // "@t", "@^", "@.", "@:" up to "@>"
inline constexpr int tk_format = 132;        // "@f"
inline constexpr int tk_definition = 133;    // "@d"
inline constexpr int tk_begin_pascal = 134;  // "@p"
inline constexpr int tk_section_name = 135;  // "@<" ... "@>"
inline constexpr int tk_new_module = 136;    // "@ ", "@*", or the end of the input

// Results of the expansion of the output that carry a value.
inline constexpr int tk_module_number = 128;
inline constexpr int tk_number = 129;

// Two-byte tokens, read as v = (first byte - 128) * 256 + second byte: an identifier or
// string below 10240, a section name from 10240, the start of a module's code from 20480.
inline constexpr int kIdentifierToken = 0x8000;  // first byte 128
inline constexpr int kSectionToken = 0xA800;     // first byte 168
inline constexpr int kModuleToken = 0xD000;      // first byte 208

}  // namespace zuv::progen
