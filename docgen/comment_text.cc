#include "docgen/comment_text.h"

#include "docgen/document_generator.h"
#include "typeset/capacity.h"
#include "typeset/texts.h"

namespace zuv::docgen {
namespace {

void append_checked(TypesetState& s, int c) {
  check_room_for_token(s);
  append_token(s, c);
}

// Ends a comment that did not end by its own braces.
uint8_t close_comment(TypesetState& s, uint8_t depth) {
  append_checked(s, ' ');
  for (; depth > 0; --depth) append_checked(s, '}');
  return 0;
}

}  // namespace

uint8_t copy_comment_text(DocumentGenerator& g, uint8_t depth) {
  FrontEnd& fe = g.front_end;
  TypesetState& s = g.typeset;
  const auto& buf = fe.line_buffer;
  for (;;) {
    if (!g.line_ready()) {
      g.report("! Input ended in mid-comment");
      g.leave_ended_text();
      return close_comment(s, depth);
    }
    const uint8_t c = buf[fe.scan_pos++];
    if (c == '|') return depth;
    append_checked(s, c);
    if (c == '@') {
      if (buf[fe.scan_pos++] == '@') continue;  // the pair gives one "@"
      g.report("! Illegal use of @ in comment");
      fe.scan_pos -= 2;  // the "@" is read again as a control code of Pascal text
      --s.token_top;
      return close_comment(s, depth);
    }
    if (c == '\\' && buf[fe.scan_pos] != '@') {
      // An escaped character never counts as a brace.
      append_checked(s, buf[fe.scan_pos++]);
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth == 0) return 0;
    }
  }
}

}  // namespace zuv::docgen
