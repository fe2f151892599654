#include "docgen/scanner.h"

#include <algorithm>
#include <array>

#include "docgen/codes.h"
#include "docgen/document_generator.h"
#include "docgen/xref_store.h"

namespace zuv::docgen {

namespace {

constexpr bool is_letter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_digit(int c) {
  return c >= '0' && c <= '9';
}
bool is_hex_digit(int c) {
  return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// The characters that continue an identifier: letters, digits and "_".
constexpr std::array<bool, 256> make_identifier_chars() {
  std::array<bool, 256> chars{};
  for (int c = 0; c < 256; ++c) chars[c] = is_letter(c) || is_digit(c) || c == '_';
  return chars;
}
constexpr std::array<bool, 256> kIdentifierChar = make_identifier_chars();

bool begins_module(int c) {
  return c == ' ' || c == '\t' || c == '*';
}

// A string in the quotes q; the opening quote has been read. It ends at the next q, or at the
// end of the line.
void scan_string(DocumentGenerator& g, uint8_t q) {
  FrontEnd& fe = g.front_end;
  g.scanner.lexeme_start = fe.scan_pos - 1;
  for (;;) {
    if (fe.scan_pos > g.line_end()) {
      g.report("! String constant didn't end");
      fe.scan_pos = g.line_end();
      break;
    }
    if (fe.line_buffer[fe.scan_pos++] == q) break;
  }
  g.scanner.lexeme_end = fe.scan_pos;
}

// The text of "@^", "@:", "@." or "@t" up to "@>"; the code has been read.
void scan_control_text(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  const int end = g.line_end();
  g.scanner.lexeme_start = fe.scan_pos;
  buf[end + 1] = '@';
  while (buf[fe.scan_pos] != '@') ++fe.scan_pos;
  g.scanner.lexeme_end = fe.scan_pos;
  if (fe.scan_pos > end) {
    g.report("! Control text didn't end");
    fe.scan_pos = end;
    return;
  }
  fe.scan_pos += 2;
  if (buf[fe.scan_pos - 1] != '>') g.report("! Control codes are forbidden in control text");
}

// Verbatim text after "@=" up to "@>"; its first character always belongs to it.
void scan_verbatim(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  const int end = g.line_end();
  g.scanner.lexeme_start = fe.scan_pos;
  ++fe.scan_pos;
  buf[end + 1] = '@';
  buf[end + 2] = '>';
  while (buf[fe.scan_pos] != '@' || buf[fe.scan_pos + 1] != '>') ++fe.scan_pos;
  if (fe.scan_pos >= end) g.report("! Verbatim string didn't end");
  g.scanner.lexeme_end = fe.scan_pos;
  fe.scan_pos += 2;
}

}  // namespace

int control_code_of(DocumentGenerator& g, uint8_t c) {
  switch (c) {
    case ' ':
    case '\t':
    case '*':
      return code_module_start;
    case '=':
      return code_verbatim;
    case '\\':
      return code_at_backslash;
    case '{':
      return code_comment_open;
    case '}':
      return code_comment_close;
    case '\'':
      return code_octal_prefix;
    case '"':
      return code_hex_prefix;
    case '@':
      return '@';
    case '$':
      return code_at_dollar;
    case '&':
      return code_at_ampersand;
    case ',':
      return code_at_comma;
    case '|':
      return code_at_bar;
    case '/':
      return code_at_slash;
    case '#':
      return code_at_hash;
    case '+':
      return code_at_plus;
    case ';':
      return code_at_semicolon;
    case '<':
      return code_section_name;
    case '?':
      return code_at_question;
    case '!':
      return code_at_exclamation;
    case '^':
      return code_caret_entry;
    case ':':
      return code_colon_entry;
    case '.':
      return code_dot_entry;
    case 't':
    case 'T':
      return code_tex_string;
    case 'f':
    case 'F':
      return code_format_def;
    case 'd':
    case 'D':
      return code_macro_def;
    case 'p':
    case 'P':
      return code_program_part;
    case '>':
      g.report("! Extra @>");
      return code_ignore;
    default:
      g.report("! Unknown control code");
      return code_ignore;
  }
}

void skip_to_first_module(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!g.line_ready()) return;
    const int end = g.line_end();
    buf[end + 1] = '@';
    while (buf[fe.scan_pos] != '@') ++fe.scan_pos;
    ++fe.scan_pos;
    if (fe.scan_pos > end) continue;
    // Every other control code of limbo is passed over, "@@" included.
    if (begins_module(buf[fe.scan_pos++])) return;
  }
}

int skip_tex_text(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!g.line_ready()) return code_module_start;
    buf[g.line_end() + 1] = '@';
    // The text runs to the next "|" or "@" (the sentinel at the latest).
    const int at = fe.position_in_line('@', fe.scan_pos, g.line_end() + 2);
    const int bar = fe.position_in_line('|', fe.scan_pos, at);
    fe.scan_pos = std::min(at, bar) + 1;
    if (bar < at) return '|';
    if (fe.scan_pos > g.line_end()) continue;  // the sentinel
    const int code = control_code_of(g, buf[fe.scan_pos]);
    ++fe.scan_pos;
    return code;
  }
}

uint8_t skip_comment_text(DocumentGenerator& g, uint8_t depth) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!g.line_ready()) return 0;
    {
      const int end = g.line_end();
      int pos = fe.scan_pos;
      // A sentinel after the line ends the run there at the latest.
      buf[end + 1] = '@';
      while (!kCommentRunStops[buf[pos]]) ++pos;
      fe.scan_pos = pos;
      if (pos > end) continue;
    }
    const uint8_t c = buf[fe.scan_pos++];
    if (c == '|') return depth;
    if (c == '@') {
      if (begins_module(buf[fe.scan_pos])) {
        --fe.scan_pos;  // the caller sees the module start
        return 0;
      }
      ++fe.scan_pos;
    } else if (c == '\\') {
      if (buf[fe.scan_pos] != '@') ++fe.scan_pos;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0) return 0;
    }
  }
}

namespace {

// The classes of a token's first character for the fast path of scan_next: letters begin
// identifiers, plain characters are codes of their own, the rest take the general steps.
// Operators that may take a second character are read in place too.
enum : uint8_t { scan_general_char, scan_letter, scan_plain, scan_operator };
constexpr std::array<uint8_t, 256> make_scan_classes() {
  std::array<uint8_t, 256> classes{};
  for (int c = 0; c < 128; ++c) classes[c] = is_letter(c) ? scan_letter : scan_plain;
  for (const uint8_t c : {' ', '\t', '$', '\'', '"', '@', '}'}) classes[c] = scan_general_char;
  for (const uint8_t c : {'.', ':', '=', '>', '<', '(', '*'}) classes[c] = scan_operator;
  return classes;
}

// The code of the operator that begins with c, followed by next; *length becomes 2 when next
// belongs to it.
int operator_code(uint8_t c, uint8_t next, int* length) {
  int code = c;
  switch (c) {
    case '.':
      code = next == '.' ? code_double_dot : next == ')' ? ']' : c;
      break;
    case ':':
      code = next == '=' ? code_assign : c;
      break;
    case '=':
      code = next == '=' ? code_equivalence : c;
      break;
    case '>':
      code = next == '=' ? code_greater_equal : c;
      break;
    case '<':
      code = next == '=' ? code_less_equal : next == '>' ? code_not_equal : c;
      break;
    case '(':
      code = next == '*' ? code_comment_open : next == '.' ? '[' : c;
      break;
    case '*':
      code = next == ')' ? code_comment_close : c;
      break;
    default:
      break;
  }
  *length = code == c ? 1 : 2;
  return code;
}
constexpr std::array<uint8_t, 256> kScanClass = make_scan_classes();

// The general steps of scan_next, for every token.
[[gnu::noinline]] int scan_next_general(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  ScannerState& s = g.scanner;
  for (;;) {
    if (!g.line_ready()) return code_module_start;
    uint8_t c = buf[fe.scan_pos++];
    if (c == ' ' || c == '\t') {
      // A run of blanks is passed at once, up to the end of the line; a blank ends a
      // hexadecimal constant. The character after the run, on the same line, is read at once.
      const int end = g.line_end();
      int pos = fe.scan_pos;
      while (pos <= end && (buf[pos] == ' ' || buf[pos] == '\t')) ++pos;
      s.hex_mode = false;
      fe.scan_pos = pos;
      if (pos > end) continue;
      c = buf[fe.scan_pos++];
    }
    if (s.hex_mode) {
      if (is_hex_digit(c)) return c;
      s.hex_mode = false;
    }

    if (is_letter(c)) {
      const int at = fe.scan_pos - 1;
      if ((c == 'E' || c == 'e') && at > 0 && is_digit(buf[at - 1])) return code_exponent;
      // The blank at line_end stops the run; the position is kept in a local, which the
      // stores of characters elsewhere cannot change.
      int pos = fe.scan_pos;
      while (kIdentifierChar[buf[pos]]) ++pos;
      fe.scan_pos = pos;
      s.lexeme_start = at;
      s.lexeme_end = pos;
      return code_identifier;
    }

    switch (c) {
      case '$':
        s.hex_mode = true;
        return code_hex_prefix;
      case '\'':
      case '"':
        scan_string(g, c);
        return code_string;
      case '@': {
        const int code = control_code_of(g, buf[fe.scan_pos]);
        ++fe.scan_pos;
        switch (code) {
          case code_at_exclamation:
            g.xrefs.pending_definition = definition_offset;
            continue;
          case code_at_question:
            g.xrefs.pending_definition = 0;
            continue;
          case code_caret_entry:
          case code_colon_entry:
          case code_dot_entry:
          case code_tex_string:
            scan_control_text(g);
            return code;
          case code_hex_prefix:
            s.hex_mode = true;
            return code;
          case code_section_name:
            read_section_name(g);
            return code;
          case code_verbatim:
            scan_verbatim(g);
            return code;
          default:
            return code;
        }
      }
      case '.':
      case ':':
      case '=':
      case '>':
      case '<':
      case '(':
      case '*': {
        // A character past line_end does not belong to the operator.
        int length;
        const int code =
            operator_code(c, fe.scan_pos <= g.line_end() ? buf[fe.scan_pos] : ' ', &length);
        fe.scan_pos += length - 1;
        return code;
      }
      case '}':
        g.report("! Extra }");
        continue;
      default:
        if (c >= 128) continue;
        return c;
    }
  }
}

}  // namespace

// Identifiers and characters that are codes of their own, on the current line outside a
// hexadecimal constant, are taken here without the general steps, which keep the rest: the
// fast path needs no registers of its own and calls nothing but them.
int scan_next(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  if (g.copy_start != 0 || g.scanner.hex_mode) return scan_next_general(g);
  const int end = g.line_end();
  int pos = fe.scan_pos;
  if (pos > end) return scan_next_general(g);
  uint8_t* const buf = fe.line_buffer.data();
  uint8_t c = buf[pos];
  if (c == ' ' || c == '\t') {
    // The blank at line_end and a sentinel after it end the run.
    buf[end + 1] = '@';
    do {
      ++pos;
    } while (buf[pos] == ' ' || buf[pos] == '\t');
    fe.scan_pos = pos;
    if (pos > end) return scan_next_general(g);
    c = buf[pos];
  }
  switch (kScanClass[c]) {
    case scan_letter: {
      if ((c == 'E' || c == 'e') && pos > 0 && is_digit(buf[pos - 1])) {
        fe.scan_pos = pos + 1;
        return code_exponent;
      }
      const int at = pos;
      ++pos;
      while (kIdentifierChar[buf[pos]]) ++pos;
      fe.scan_pos = pos;
      g.scanner.lexeme_start = at;
      g.scanner.lexeme_end = pos;
      return code_identifier;
    }
    case scan_plain:
      fe.scan_pos = pos + 1;
      return c;
    case scan_operator: {
      // A character past line_end does not belong to the operator.
      int length;
      const int code = operator_code(c, pos < end ? buf[pos + 1] : ' ', &length);
      fe.scan_pos = pos + length;
      return code;
    }
    default:
      fe.scan_pos = pos;
      return scan_next_general(g);
  }
}

}  // namespace zuv::docgen
