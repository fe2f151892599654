#include "progen/replacement_text.h"

#include <string>

#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

// A Pascal string: the opening quote has been read. It ends at a single quote; a doubled quote
// is kept doubled, a doubled "@" is kept once.
void copy_pascal_string(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  const int end = g.line_end();
  store_byte(g.tokens, g, '\'');
  for (;;) {
    if (fe.scan_pos >= end) {
      g.report("! String didn't end");
      store_byte(g.tokens, g, '\'');
      return;
    }
    const uint8_t c = buf[fe.scan_pos++];
    if (c == '@') {
      if (buf[fe.scan_pos] == '@') {
        ++fe.scan_pos;
      } else {
        g.report("! You should double @ signs in strings");
      }
      store_byte(g.tokens, g, '@');
      continue;
    }
    store_byte(g.tokens, g, c);
    if (c == '\'') {
      if (buf[fe.scan_pos] != '\'') return;
      ++fe.scan_pos;
      store_byte(g.tokens, g, '\'');
    }
  }
}

// A verbatim string after "@=": the characters up to "@>", a doubled "@" kept once, closed by
// a second tk_verbatim.
void copy_verbatim(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  const int end = g.line_end();
  store_byte(g.tokens, g, tk_verbatim);
  buf[end + 1] = '@';  // the copy stops just after the line
  for (;;) {
    const uint8_t c = buf[fe.scan_pos];
    if (c == '@') {
      if (fe.scan_pos < end && buf[fe.scan_pos + 1] == '@') {
        store_byte(g.tokens, g, '@');
        fe.scan_pos += 2;
        continue;
      }
      break;
    }
    store_byte(g.tokens, g, c);
    ++fe.scan_pos;
  }
  if (fe.scan_pos >= end) {
    g.report("! Verbatim string didn't end");
  } else if (buf[fe.scan_pos + 1] != '>') {
    g.report("! You should double @ signs in verbatim strings");
  }
  fe.scan_pos += 2;
  store_byte(g.tokens, g, tk_verbatim);
}

}  // namespace

void scan_text(ProgramGenerator& g, int kind) {
  const bool pascal_part = kind == tk_section_name;
  const bool with_parameter = kind == kKindParen || kind == kKindBracket;
  int depth = 0;
  int t;
  for (bool ended = false; !ended;) {
    t = next_token(g);
    switch (t) {
      case '(':
        ++depth;
        store_byte(g.tokens, g, t);
        break;
      case ')':
        if (depth == 0) {
          g.report("! Extra )");
        } else {
          --depth;
        }
        store_byte(g.tokens, g, t);
        break;
      case '#':
        store_byte(g.tokens, g, with_parameter ? tk_param : '#');
        break;
      case '\'':
        copy_pascal_string(g);
        break;
      case tk_verbatim:
        copy_verbatim(g);
        break;
      case tk_identifier:
        store_pair(g.tokens, g, kIdentifierToken + look_up_identifier(g, kKindIdentifier));
        break;
      case tk_section_name:
        if (pascal_part) {
          store_pair(g.tokens, g, kSectionToken + g.scanner.current_section);
        } else {
          ended = true;
        }
        break;
      case tk_format:
      case tk_definition:
      case tk_begin_pascal:
        if (pascal_part) {
          const char letter = t == tk_format ? 'f' : t == tk_definition ? 'd' : 'p';
          g.report(std::string("! @") + letter + " is ignored in Pascal text");
        } else {
          ended = true;
        }
        break;
      case tk_new_module:
        ended = true;
        break;
      default:
        store_byte(g.tokens, g, t);
        break;
    }
  }
  g.scanner.pending_token = t;

  if (depth == 1) {
    g.report("! Missing )");
  } else if (depth > 1) {
    g.report("! Missing " + std::to_string(depth) + " )'s");
  }
  for (; depth > 0; --depth) store_byte(g.tokens, g, ')');
  finish_text(g);
}

}  // namespace zuv::progen
