/*
 * Turns the scanner's current lexeme into one cat_operand scrap. scrap_of_literal wraps it in
 * "\.{...}" for a string or "\={...}" otherwise, with a backslash before each character of
 * kEscaped. scrap_of_tex_string copies it unchanged inside "\hbox{...}". Both append their tokens
 * to the typeset state and close them with new_scrap.
 */
#include "docgen/literal_scraps.h"

#include <string_view>

#include "docgen/codes.h"
#include "docgen/document_generator.h"
#include "typeset/capacity.h"
#include "typeset/categories.h"
#include "typeset/texts.h"

namespace zuv::docgen {
namespace {

// Characters that TeX would read as commands or drop; a backslash goes before each.
constexpr std::string_view kEscaped = " \\#%$^'`{}~&_";

bool is_escaped(int c) {
  return kEscaped.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void scrap_of_literal(DocumentGenerator& g, int code) {
  TypesetState& s = g.typeset;
  const auto& buf = g.front_end.line_buffer;
  append_token(s, '\\');
  append_token(s, code == code_string ? '.' : '=');
  append_token(s, '{');
  for (int j = g.scanner.lexeme_start; j < g.scanner.lexeme_end; ++j) {
    const int c = buf[j];
    if (is_escaped(c)) append_token(s, '\\');
    if (c == '@') {
      // For "@@", j steps past the second "@" and only the first is appended, so "a@@b" gives
      // "a@b"; a lone "@" is reported and still appended.
      if (buf[j + 1] == '@') {
        ++j;  // the pair gives one "@"
      } else {
        g.report("! Double @ should be used in strings");
      }
    }
    check_room_for_token(s);
    append_token(s, c);
  }
  append_token(s, '}');
  new_scrap(s, cat_operand);
}

void scrap_of_tex_string(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  const auto& buf = g.front_end.line_buffer;
  for (char c : std::string_view("\\hbox{")) append_token(s, c);
  for (int j = g.scanner.lexeme_start; j < g.scanner.lexeme_end; ++j) {
    check_room_for_token(s);
    append_token(s, buf[j]);
  }
  append_token(s, '}');
  new_scrap(s, cat_operand);
}

}  // namespace zuv::docgen
