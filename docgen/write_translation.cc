#include "docgen/write_translation.h"

#include <algorithm>

#include "docgen/document_generator.h"
#include "typeset/reading.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

namespace {

bool is_break(int a) {
  return a >= tok_soft_break && a <= tok_strong_break;
}

// The tokens that tok_cancel_breaks deletes: "\4" and the breaks.
bool is_cancelled_by_breaks(int a) {
  return a >= tok_step_back && a <= tok_strong_break;
}

// A name in its font: "\|x" for a one-letter identifier, "\\{count}", "\&{begin}".
void put_name_token(DocumentGenerator& g, int a) {
  const int p = g.typeset.token_name;
  const bool single = g.names.length(p) == 1;
  put_char(g, '\\');
  if (a == out_identifier) {
    put_char(g, single ? '|' : '\\');
  } else {
    put_char(g, '&');
  }
  if (single) {
    put_char(g, g.names.characters(p)[0]);
  } else {
    put_name(g, p);
  }
}

// True when the buffer ends with "\Y\P": a part that starts with a break after a "\Y" shows
// no break there.
bool ends_with_y_p(const TexOutput& t) {
  const int f = t.tex_line_fill;
  return f > 3 && t.tex_line[f - 3] == '\\' && t.tex_line[f - 2] == 'Y' &&
         t.tex_line[f - 1] == '\\' && t.tex_line[f] == 'P';
}

// A run of breaks that starts with a (already read). Returns the token that ended the run,
// which the caller handles.
int write_break_run(DocumentGenerator& g, ReadingCursor& c, int a) {
  TypesetState& s = g.typeset;
  int b = a;
  const int mode = c.mode;
  int t;
  for (;;) {
    t = read_out_token(s, c);
    if (t == ' ') continue;
    if (is_break(t)) {
      b = std::max(b, t);
      continue;
    }
    break;
  }
  if (t == tok_cancel_all || t == tok_cancel_breaks) return t;  // the run is dropped
  if (mode == outer_mode) {
    if (!ends_with_y_p(g.tex)) {
      put_char(g, '\\');
      put_char(g, static_cast<uint8_t>('5' + b - tok_soft_break));
      // The text after a break starts on a new output line.
      if (t != tok_stop) finish_tex_line(g);
    }
  } else if (t != tok_stop && c.mode == inner_mode) {
    put_char(g, ' ');
  }
  return t;
}

// The characters that follow in the text being read, as far as the line has room: each goes
// into the buffer as put_char would put it, without the general reading step. What stops the
// run (a token that is no character, the end of the text, a full line) is read as usual.
void put_character_run(DocumentGenerator& g, ReadingCursor& c) {
  const uint16_t* const tokens = g.typeset.token_memory.data();
  TexOutput& t = g.tex;
  int pos = c.pos;
  int fill = t.tex_line_fill;
  const int end = std::min<int>(c.end, pos + (kTexLineWidth - fill));
  while (pos < end && tokens[pos] < 128) {
    t.tex_line[static_cast<size_t>(++fill)] = static_cast<uint8_t>(tokens[pos]);
    ++pos;
  }
  c.pos = pos;
  t.tex_line_fill = fill;
}

}  // namespace

void write_translation(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  append_token(s, tok_stop);
  close_text(s);
  enter_level(s, s.text_top - 1);
  // The reading position stays in locals; a section name, whose Pascal text is written
  // through the same stack, gets it before and gives it back after.
  ReadingCursor c(s);
  int a = read_out_token(s, c);
  for (;;) {
    switch (a) {
      case tok_stop:
        c.give_back(s);
        return;
      case out_identifier:
      case out_reserved:
        put_name_token(g, a);
        break;
      case out_section:
        c.give_back(s);
        write_section_name(g, s.token_name);
        c.take(s);
        break;
      case tok_math_bin:
        put_text(g, "\\mathbin{");
        break;
      case tok_math_rel:
        put_text(g, "\\mathrel{");
        break;
      case tok_math_op:
        put_text(g, "\\mathop{");
        break;
      case tok_cancel_breaks:
        do {
          a = read_out_token(s, c);
        } while (is_cancelled_by_breaks(a));
        continue;
      case tok_cancel_all:
        do {
          a = read_out_token(s, c);
        } while (a == ' ' || is_cancelled_by_breaks(a));
        continue;
      case tok_level_in:
      case tok_level_out:
      case tok_option:
      case tok_step_back:
        if (c.mode == outer_mode) {
          put_char(g, '\\');
          put_char(g, static_cast<uint8_t>('1' + a - tok_level_in));
          if (a == tok_option) put_char(g, static_cast<uint8_t>(read_out_token(s, c)));
        } else if (a == tok_option) {
          read_out_token(s, c);  // the option's digit
        }
        break;
      case tok_soft_break:
      case tok_line_break:
      case tok_strong_break:
        a = write_break_run(g, c, a);
        continue;
      default:
        put_char(g, static_cast<uint8_t>(a));
        put_character_run(g, c);
        break;
    }
    a = read_out_token(s, c);
  }
}

}  // namespace zuv::docgen
