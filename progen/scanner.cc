#include "progen/scanner.h"

#include <array>
#include <string>

#include "names/section_tree.h"
#include "progen/program_generator.h"
#include "progen/token_codes.h"
#include "terminal/char_maps.h"

namespace zuv::progen {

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

// A double-quoted string; the opening quote has been read. Doubled quotes and "@" count once;
// the lexeme runs up to the closing quote, or to the end of the line when there is none.
void scan_double_quoted(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  ScannerState& s = g.scanner;
  s.string_quote_count = 0;
  s.lexeme_start = fe.scan_pos - 1;
  const int end = g.line_end();
  // The position is held in a local and stored back before every report, which shows it.
  int pos = fe.scan_pos;
  for (;;) {
    if (pos >= end) {
      fe.scan_pos = pos;
      g.report("! String constant didn't end");
      break;
    }
    const uint8_t d = buf[pos];
    if (d == '"' || d == '@') {
      if (buf[pos + 1] == d) {
        pos += 2;
        ++s.string_quote_count;
        continue;
      }
      if (d == '"') break;
      fe.scan_pos = pos;
      g.report("! Double @ sign missing");
    }
    ++pos;
  }
  s.lexeme_end = pos;
  fe.scan_pos = pos + 1;
}

// Reads a section name after "@<" and looks it up, as a complete name or, when it ends in
// "...", as an abbreviation. False when the input ended inside the name.
bool read_section_name(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  ScannerState& s = g.scanner;
  SectionText& text = s.section_text;
  int k = 0;
  bool input_ended = false;
  for (;;) {
    if (!g.line_ready()) {
      g.report("! Input ended in section name");
      input_ended = true;
      break;
    }
    // The characters up to the end of the line or the next "@" go in as one run.
    const int end = g.line_end();
    fe.scan_pos = store_section_run(text, k, buf.data(), fe.scan_pos, end);
    if (fe.scan_pos > end) continue;
    uint8_t d = buf[fe.scan_pos];
    if (d == '@') {
      const uint8_t next = buf[fe.scan_pos + 1];
      if (next == '>') {
        fe.scan_pos += 2;
        break;
      }
      if (next == ' ' || next == '\t' || next == '*') {
        g.report("! Section name didn't end");
        break;
      }
      store_section_char(text, k, '@');
      ++fe.scan_pos;
      d = buf[fe.scan_pos];
    }
    ++fe.scan_pos;
    store_section_char(text, k, d);
  }

  if (k >= kLongestSectionName - 1) {
    std::string message = "! Section name too long: ";
    for (int j = 1; j <= 25; ++j) message += static_cast<char>(char_out_map[text[j]]);
    message += "...";
    fe.warn(message);
  }
  if (text[k] == ' ' && k > 0) --k;
  if (k > 3 && text[k] == '.' && text[k - 1] == '.' && text[k - 2] == '.') {
    s.current_section = look_up_prefix(g.names, text, k - 3, fe);
  } else {
    s.current_section = look_up_section(g.names, g.names.name_value, text, k, fe);
  }
  return !input_ended;
}

}  // namespace

int tk_code_of(ProgramGenerator& g, uint8_t c) {
  switch (c) {
    case '@':
      return '@';
    case '\'':
      return tk_octal;
    case '"':
      return tk_hex;
    case '$':
      return tk_check_sum;
    case ' ':
    case '\t':
      return tk_new_module;
    case '*':
      g.terminal.print("*");
      g.terminal.print_number(g.front_end.current_module + 1);
      return tk_new_module;
    case 'd':
    case 'D':
      return tk_definition;
    case 'f':
    case 'F':
      return tk_format;
    case 'p':
    case 'P':
      return tk_begin_pascal;
    case '<':
      return tk_section_name;
    case 't':
    case 'T':
    case '^':
    case '.':
    case ':':
      return tk_control_text;
    case '{':
      return tk_comment_open;
    case '}':
      return tk_comment_close;
    case '&':
      return tk_join;
    case '=':
      return tk_verbatim;
    case '\\':
      return tk_force_line;
    default:
      return 0;
  }
}

int skip_to_code(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  for (;;) {
    if (!g.line_ready()) return tk_new_module;
    const int end = g.line_end();
    buf[end + 1] = '@';  // the search stops just after the line
    const int k = fe.position_in_line('@', fe.scan_pos, end + 2);
    if (k > end) {
      fe.scan_pos = end + 1;
      continue;
    }
    fe.scan_pos = k + 2;
    const uint8_t c = buf[k + 1];
    const int code = tk_code_of(g, c);
    if (code != 0 || c == '>') return code;
  }
}

namespace {

// The characters that matter inside a braced comment; every other one is passed over.
constexpr std::array<bool, 256> make_comment_specials() {
  std::array<bool, 256> specials{};
  for (char c : {'@', '\\', '{', '}'}) specials[static_cast<uint8_t>(c)] = true;
  return specials;
}
constexpr std::array<bool, 256> kCommentSpecial = make_comment_specials();

}  // namespace

void skip_braced_comment(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  int depth = 0;
  for (;;) {
    if (!g.line_ready()) {
      g.report("! Input ended in mid-comment");
      return;
    }
    // The run of characters that do not matter, up to the end of the line, at once: a "}" just
    // after the line stops it there, and the byte it covers is put back.
    uint8_t* const chars = fe.line_buffer.data();
    const int end = g.line_end();
    const uint8_t after_line = chars[end + 1];
    chars[end + 1] = '}';
    const uint8_t* next = chars + fe.scan_pos;
    while (!kCommentSpecial[*next]) ++next;
    chars[end + 1] = after_line;
    const int pos = static_cast<int>(next - chars);
    fe.scan_pos = pos;
    if (pos > end) continue;
    const uint8_t c = buf[fe.scan_pos++];
    if (c == '@') {
      const uint8_t next = buf[fe.scan_pos];
      if (next == ' ' || next == '\t' || next == '*' || next == 'z' || next == 'Z') {
        g.report("! Section ended in mid-comment");
        --fe.scan_pos;
        return;
      }
      ++fe.scan_pos;
    } else if (c == '\\') {
      if (buf[fe.scan_pos] != '@') ++fe.scan_pos;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == 0) return;
      --depth;
    }
  }
}

namespace {

// How next_token treats a character that starts a token.
constexpr uint8_t kStartSelf = 0;      // the token is the character itself
constexpr uint8_t kStartBlank = 1;     // a blank or a tab: passed over
constexpr uint8_t kStartLetter = 2;    // an identifier, or a one-letter token
constexpr uint8_t kStartSpecial = 3;   // special_token decides
constexpr uint8_t kStartOperator = 4;  // an operator of one or two characters

constexpr std::array<uint8_t, 256> make_token_starts() {
  std::array<uint8_t, 256> starts{};
  for (int c = 0; c < 256; ++c) {
    if (c == ' ' || c == '\t') {
      starts[c] = kStartBlank;
    } else if (is_letter(c)) {
      starts[c] = kStartLetter;
    }
  }
  for (char c : {'$', '"', '@', '{', '}'}) starts[static_cast<uint8_t>(c)] = kStartSpecial;
  for (char c : {'.', ':', '=', '>', '<', '(', '*'}) {
    starts[static_cast<uint8_t>(c)] = kStartOperator;
  }
  return starts;
}
constexpr std::array<uint8_t, 256> kTokenStart = make_token_starts();

}  // namespace

namespace {

// The token that a character of the switch starts (the character has been read); -1 when
// reading goes on (an ignored control code, a control text, a braced comment, an extra "}").
[[gnu::noinline]] int special_token(ProgramGenerator& g, uint8_t c) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  ScannerState& s = g.scanner;
  switch (c) {
    case '$':
      s.hex_mode = true;
      return tk_hex;
    case '"':
      scan_double_quoted(g);
      return tk_identifier;
    case '@': {
      const int code = tk_code_of(g, buf[fe.scan_pos]);
      ++fe.scan_pos;
      if (code == 0) return -1;
      if (code == tk_hex) {
        s.hex_mode = true;
        return tk_hex;
      }
      if (code == tk_section_name) {
        // A name cut off by the end of the input is still looked up; then, as after a
        // comment that the input ended, the reader returns the module-start code, so that
        // the module scanners stop at the end of the input instead of starting a code part.
        return read_section_name(g) ? tk_section_name : tk_new_module;
      }
      if (code == tk_control_text) {
        int t;
        do {
          t = skip_to_code(g);
        } while (t == '@');
        if (buf[fe.scan_pos - 1] != '>') g.report("! Improper @ within control text");
        return -1;
      }
      return code;
    }
    case '{':
      skip_braced_comment(g);
      return -1;
    case '}':
      g.report("! Extra }");
      return -1;
    default:
      return c;
  }
}

}  // namespace

int next_token(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  ScannerState& s = g.scanner;
  for (;;) {
    if (!g.line_ready()) return tk_new_module;
    const uint8_t* const chars = fe.line_buffer.data();
    // The current line is read through local copies of the position and the end; every path
    // that leaves this loop stores the position back.
    int pos = fe.scan_pos;
    const int end = g.line_end();
    uint8_t c = chars[pos++];
    uint8_t start = kTokenStart[c];
    if (start == kStartBlank) {
      // Blanks are passed in this loop, up to the end of the line; a blank ends a
      // hexadecimal constant.
      s.hex_mode = false;
      while (pos <= end) {
        c = chars[pos++];
        start = kTokenStart[c];
        if (start != kStartBlank) break;
      }
    }
    fe.scan_pos = pos;
    if (start == kStartBlank) continue;
    if (s.hex_mode) {
      if (is_hex_digit(c)) return c;
      s.hex_mode = false;
    }
    if (start == kStartSelf) return c;

    if (start == kStartLetter) {
      // An "e" right after a digit is the exponent of a real constant.
      if ((c == 'e' || c == 'E') && is_digit(chars[pos - 2])) return 'E';
      const uint8_t* after = chars + pos;
      while (kIdentifierChar[*after]) ++after;
      const int k = static_cast<int>(after - chars);
      if (k == pos) return c;
      s.lexeme_start = pos - 1;
      s.lexeme_end = k;
      fe.scan_pos = k;
      return tk_identifier;
    }

    if (start == kStartOperator) {
      // A second character on the same line may complete it. A character read here stands
      // before the end of its line, whose blank at line_end is never that second character.
      const uint8_t d = chars[pos];
      int two = 0;
      switch (c) {
        case '.':
          two = d == '.' ? tk_double_dot : d == ')' ? ']' : 0;
          break;
        case ':':
          two = d == '=' ? tk_assign : 0;
          break;
        case '=':
          two = d == '=' ? tk_equivalence : 0;
          break;
        case '>':
          two = d == '=' ? tk_greater_equal : 0;
          break;
        case '<':
          two = d == '=' ? tk_less_equal : d == '>' ? tk_not_equal : 0;
          break;
        case '(':
          two = d == '*' ? tk_comment_open : d == '.' ? '[' : 0;
          break;
        default:  // '*'
          two = d == ')' ? tk_comment_close : 0;
          break;
      }
      if (two == 0) return c;
      fe.scan_pos = pos + 1;
      return two;
    }
    const int t = special_token(g, c);
    if (t >= 0) return t;
  }
}

}  // namespace zuv::progen
