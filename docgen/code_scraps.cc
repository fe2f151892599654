/*
 * Turns each Pascal code that is neither a name nor a literal text into typeset tokens and scraps,
 * driven by one constant table. Each row of kRows lists the codes it serves, an action, up to four
 * tokens and a scrap category. A compile-time check requires every code to sit in at most one row,
 * and a category exactly where the action makes a scrap. make_row_of_code inverts the table into a
 * 256-entry index, so scrap_of_code finds its row in one lookup, appends the row's tokens to the
 * current text, then closes them into a scrap or attaches them to the last one. Octal and
 * hexadecimal constants also pull their digits straight from line_buffer, moving scan_pos.
 */
#include "docgen/code_scraps.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "docgen/codes.h"
#include "docgen/document_generator.h"
#include "typeset/capacity.h"
#include "typeset/categories.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {
namespace {

// What a row does with its tokens: nothing; a scrap of them; a scrap of them, the digits of a
// constant and "}"; attach them to the last scrap (attach_text); or an empty scrap.
enum class CodeAction : uint8_t { nothing, tokens, octal_digits, hex_digits, attached, empty };

// The code itself, as an item of a row's tokens.
constexpr int the_code = -1;
constexpr int blank = ' ';

// A compile-time set of up to 11 codes, each kept in a byte; the largest row, "." and the ten
// digits, fills it exactly, and a twelfth code would index past items during constant evaluation
// and stop compilation.
struct Codes {
  constexpr Codes(std::initializer_list<int> list) {
    for (int c : list) items[count++] = static_cast<uint8_t>(c);
  }
  // A linear scan is enough here: in this file it is called only by the compile-time builders
  // below, never per code at run time.
  constexpr bool contains(int code) const {
    for (int i = 0; i < count; ++i) {
      if (items[i] == code) return true;
    }
    return false;
  }
  // Entries past count stay 0, and contains looks only below count, so the padding never makes a
  // row match code_ignore, which is 0.
  std::array<uint8_t, 11> items{};
  int count = 0;
};

// Up to four tokens of a row; signed because an item may be the_code, which is negative, besides
// characters and tok_ constants.
struct Tokens {
  constexpr Tokens(std::initializer_list<int> list) {
    for (int v : list) items[count++] = static_cast<int16_t>(v);
  }
  std::array<int16_t, 4> items{};
  int count = 0;
};

struct CodeRow {
  Codes codes;
  CodeAction action;
  Tokens tokens;
  // The category is the one handed to new_scrap or new_empty_scrap.
  int category;  // cat_none: no scrap of its own
};

// Short names for the actions, so the rows of the table read as columns.
constexpr CodeAction nothing = CodeAction::nothing;
constexpr CodeAction tokens = CodeAction::tokens;
constexpr CodeAction octal_digits = CodeAction::octal_digits;
constexpr CodeAction hex_digits = CodeAction::hex_digits;
constexpr CodeAction attached = CodeAction::attached;
constexpr CodeAction empty = CodeAction::empty;

// clang-format off
constexpr CodeRow kRows[] = {
// codes                                                                    action        tokens                                              category
  {{code_ignore, '|', code_caret_entry, code_colon_entry, code_dot_entry},  nothing,      {},                                                 cat_none},
  {{code_at_backslash},                                                     tokens,       {'\\', ']'},                                        cat_operand},
  {{code_and},                                                              tokens,       {'\\', 'W'},                                        cat_math},
  {{code_not},                                                              tokens,       {'\\', 'R'},                                        cat_math},
  {{code_in},                                                               tokens,       {'\\', 'i', 'n'},                                   cat_math},
  {{code_comment_open},                                                     tokens,       {'\\', 'B'},                                        cat_math},
  {{code_comment_close},                                                    tokens,       {'\\', 'T'},                                        cat_math},
  {{code_octal_prefix},                                                     octal_digits, {'\\', 'O', '{'},                                   cat_operand},
  {{code_hex_prefix},                                                       hex_digits,   {'\\', 'H', '{'},                                   cat_operand},
  {{code_assign},                                                           tokens,       {'\\', 'K'},                                        cat_math},
  {{code_not_equal},                                                        tokens,       {'\\', 'I'},                                        cat_math},
  {{code_less_equal},                                                       tokens,       {'\\', 'L'},                                        cat_math},
  {{code_greater_equal},                                                    tokens,       {'\\', 'G'},                                        cat_math},
  {{code_equivalence},                                                      tokens,       {'\\', 'S'},                                        cat_math},
  {{code_or},                                                               tokens,       {'\\', 'V'},                                        cat_math},
  {{code_double_dot},                                                       tokens,       {'\\', 't', 'o'},                                   cat_math},
  {{'#', '$', '%', '^', '_'},                                               tokens,       {'\\', the_code},                                   cat_math},
  {{'(', '['},                                                              tokens,       {the_code},                                         cat_open},
  {{')', ']'},                                                              tokens,       {the_code},                                         cat_close},
  {{'*'},                                                                   tokens,       {'\\', 'a', 's', 't'},                              cat_math},
  {{','},                                                                   tokens,       {',', tok_option, '9'},                             cat_math},
  {{'.', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'},                 tokens,       {the_code},                                         cat_operand},
  {{':'},                                                                   tokens,       {':'},                                              cat_colon},
  {{';'},                                                                   tokens,       {';'},                                              cat_semicolon},
  {{code_exponent},                                                         tokens,       {'\\', 'E', '{'},                                   cat_exponent},
  {{code_at_dollar},                                                        tokens,       {'\\', ')'},                                        cat_operand},
  {{code_at_ampersand},                                                     tokens,       {'\\', 'J'},                                        cat_math},
  {{code_at_comma},                                                         tokens,       {'\\', ','},                                        cat_math},
  {{code_at_bar},                                                           tokens,       {tok_option, '0'},                                  cat_operand},
  {{code_at_slash},                                                         attached,     {tok_line_break},                                   cat_none},
  {{code_at_hash},                                                          attached,     {tok_strong_break},                                 cat_none},
  {{code_at_plus},                                                          attached,     {tok_cancel_all, '\\', blank, tok_cancel_all},      cat_none},
  {{code_at_semicolon},                                                     empty,        {},                                                 cat_semicolon},
};
// Every other code: "+", "-", "=", "<", ">", "/", "@" (from "@@") and the other characters.
constexpr CodeRow kOtherCode = {{},                                         tokens,       {the_code},                                         cat_math};
// clang-format on

// Each code in one row at most; a scrap made by every row that makes one.
constexpr bool table_is_well_formed() {
  // For each of the 256 byte codes, counts the rows that name it; two rows would make the index
  // built below depend on row order.
  for (int code = 0; code < 256; ++code) {
    int rows = 0;
    for (const CodeRow& row : kRows) rows += row.codes.contains(code) ? 1 : 0;
    if (rows > 1) return false;
  }
  // A row that makes a scrap needs a real category, and the nothing and attached rows, which make
  // none, must carry cat_none.
  for (const CodeRow& row : kRows) {
    const bool makes_scrap = row.action == tokens || row.action == octal_digits ||
                             row.action == hex_digits || row.action == empty;
    if (makes_scrap != (row.category != cat_none)) return false;
  }
  return true;
}
// Any edit of the table that breaks these rules fails to compile.
static_assert(table_is_well_formed(), "the table of codes is malformed");

// The row of each code, found once when the table is compiled; kNoRow for the other codes.
constexpr uint8_t kNoRow = 255;
constexpr std::array<uint8_t, 256> make_row_of_code() {
  std::array<uint8_t, 256> row_of_code{};
  for (int code = 0; code < 256; ++code) {
    // Each entry starts as kNoRow, so a code named by no row keeps it.
    row_of_code[code] = kNoRow;
    for (size_t r = 0; r < std::size(kRows); ++r) {
      // Without the check above, a code named twice would silently take its last row.
      if (kRows[r].codes.contains(code)) row_of_code[code] = static_cast<uint8_t>(r);
    }
  }
  return row_of_code;
}
constexpr std::array<uint8_t, 256> kRowOfCode = make_row_of_code();
// Row numbers are stored in a byte and must stay below 255, so none is mistaken for kNoRow.
static_assert(std::size(kRows) < kNoRow, "row numbers are bytes");

const CodeRow& row_of(int code) {
  // Codes outside 0 .. 255 and codes named by no row both get kOtherCode: "+", for instance,
  // becomes one cat_math scrap holding "+".
  if (code < 0 || code > 255 || kRowOfCode[code] == kNoRow) return kOtherCode;
  return kRows[kRowOfCode[code]];
}

bool is_octal_digit(int c) {
  return c >= '0' && c <= '7';
}
// Both letter cases are accepted in hexadecimal digits.
bool is_hex_digit(int c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Appends the digits that follow in line_buffer at scan_pos, moving scan_pos past them. The
// blank at line_end ends every run.
void append_digits(DocumentGenerator& g, bool (*is_digit)(int)) {
  FrontEnd& fe = g.front_end;
  // After "@'" the text "178" gives the digits 1 and 7; "8" is no octal digit and is left at
  // scan_pos for the scanner.
  while (is_digit(fe.line_buffer[fe.scan_pos])) {
    // The room is tested before each digit, since the table does not bound how long a constant is.
    check_room_for_token(g.typeset);
    append_token(g.typeset, fe.line_buffer[fe.scan_pos]);
    ++fe.scan_pos;
  }
}

}  // namespace

void scrap_of_code(DocumentGenerator& g, int code) {
  TypesetState& s = g.typeset;
  const CodeRow& row = row_of(code);
  // The ignored codes, "|" and the three index-entry codes leave both the text and the scraps
  // untouched.
  if (row.action == nothing) return;
  for (int i = 0; i < row.tokens.count; ++i) {
    const int item = row.tokens.items[i];
    append_token(s, item == the_code ? code : item);
  }
  switch (row.action) {
    case CodeAction::octal_digits:
      append_digits(g, is_octal_digit);
      // Closes the brace opened by the row's tokens \O{ (or \H{ below), so "@'17" ends as \O{17}
      // in one cat_operand scrap.
      append_token(s, '}');
      break;
    case CodeAction::hex_digits:
      append_digits(g, is_hex_digit);
      append_token(s, '}');
      break;
    case CodeAction::attached:
      // The tokens join the last scrap's translation; returning here skips new_scrap, so "@/",
      // "@#" and "@+" make no scrap of their own.
      attach_text(s);
      return;
    case CodeAction::empty:
      // "@;" has no tokens; the empty scrap gets cat_semicolon, and the return keeps new_scrap
      // from making a second one.
      new_empty_scrap(s, row.category);
      return;
    default:
      break;
  }
  // The tokens action and both digit actions end here with the row's category; kOtherCode gives
  // cat_math.
  new_scrap(s, row.category);
}

}  // namespace zuv::docgen
