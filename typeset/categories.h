// The categories of scraps. The grammar's rules are written in them; the scanning of Pascal text
// decides which category each piece of text gets.
#pragma once

namespace zuv::docgen {

inline constexpr int cat_none = 0;  // no scrap: the positions behind the last one
inline constexpr int cat_operand = 1;
inline constexpr int cat_math = 2;
inline constexpr int cat_intro = 3;
inline constexpr int cat_open = 4;
inline constexpr int cat_block = 5;
inline constexpr int cat_close = 6;
inline constexpr int cat_clause_key = 7;
inline constexpr int cat_clause_end = 8;
inline constexpr int cat_semicolon = 9;
inline constexpr int cat_terminator = 10;
inline constexpr int cat_statement = 11;
inline constexpr int cat_if_mark = 12;
inline constexpr int cat_clause_head = 13;
inline constexpr int cat_colon = 14;
inline constexpr int cat_exponent = 15;
inline constexpr int cat_routine_head = 16;
inline constexpr int cat_body = 17;
inline constexpr int cat_record_key = 18;
inline constexpr int cat_var_head = 19;
inline constexpr int cat_else = 20;
inline constexpr int cat_case_mark = 21;
inline constexpr int cat_section = 22;

inline constexpr int kLastCategory = cat_section;

}  // namespace zuv::docgen
