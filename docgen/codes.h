// The codes that ZUVPRESS's readers return. A code below 128 is the character itself (after the
// pairings of the scanner); the named codes follow. Their numeric order is part of the
// interface: any code from code_format_def on ends Pascal text, code_program_part to
// code_module_start end the definition part, and the three index-entry codes minus
// code_identifier are the kinds of index entries.
#pragma once

namespace zuv::docgen {

inline constexpr int code_ignore = 0;            // an unknown control code, or "@>" out of place
inline constexpr int code_verbatim = 2;          // "@="
inline constexpr int code_at_backslash = 3;      // "@\"
inline constexpr int code_comment_open = 9;      // "@{" and "(*"
inline constexpr int code_comment_close = 10;    // "@}" and "*)"
inline constexpr int code_octal_prefix = 12;     // "@'"
inline constexpr int code_hex_prefix = 13;       // "@"" and "$"
inline constexpr int code_assign = 24;           // ":="
inline constexpr int code_not_equal = 26;        // "<>"
inline constexpr int code_less_equal = 28;       // "<="
inline constexpr int code_greater_equal = 29;    // ">="
inline constexpr int code_equivalence = 30;      // "=="
inline constexpr int code_double_dot = 32;       // ".."
inline constexpr int code_at_question = 125;     // "@?"
inline constexpr int code_at_exclamation = 126;  // "@!"
inline constexpr int code_exponent = 128;        // "E" or "e" directly after a digit
inline constexpr int code_string = 129;          // a string in single or double quotes
inline constexpr int code_identifier = 130;      // an identifier
inline constexpr int code_caret_entry = 131;     // "@^" control text "@>"
inline constexpr int code_colon_entry = 132;     // "@:" control text "@>"
inline constexpr int code_dot_entry = 133;       // "@." control text "@>"
inline constexpr int code_tex_string = 134;      // "@t" control text "@>"
inline constexpr int code_at_dollar = 135;       // "@$"
inline constexpr int code_at_ampersand = 136;    // "@&"
inline constexpr int code_at_comma = 137;        // "@,"
inline constexpr int code_at_bar = 138;          // "@|"
inline constexpr int code_at_slash = 139;        // "@/"
inline constexpr int code_at_hash = 140;         // "@#"
inline constexpr int code_at_plus = 141;         // "@+"
inline constexpr int code_at_semicolon = 142;    // "@;"
inline constexpr int code_format_def = 143;      // "@f"
inline constexpr int code_macro_def = 144;       // "@d"
inline constexpr int code_program_part = 145;    // "@p"
inline constexpr int code_section_name = 146;    // "@<" section name "@>"
inline constexpr int code_module_start = 147;    // "@ ", "@*", "@" and a tab; the input's end

}  // namespace zuv::docgen
