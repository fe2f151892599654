#include "docgen/comment_text.h"

#include <algorithm>

#include "docgen/document_generator.h"
#include "docgen/scanner.h"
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
    {
      // The plain characters up to the end of the line go in as one run, each with its test
      // of the room; a failed test stands where the general step's would.
      const int end = g.line_end();
      int pos = fe.scan_pos;
      int top = s.token_top;
      uint16_t* const tokens = s.token_memory.data();
      // Up to stop the test cannot fail (top + 2 <= kTokenCapacity before each character), so
      // the run is copied without it first.
      const int stop = std::min(end + 1, pos + (kTokenCapacity - 1 - top));
      while (pos < stop && !kCommentRunStops[buf[pos]]) tokens[top++] = buf[pos++];
      while (pos <= end && !kCommentRunStops[buf[pos]]) {
        if (top + 2 > kTokenCapacity) {
          s.token_top = top;
          fe.scan_pos = pos + 1;
          check_room_for_token(s);
        }
        tokens[top++] = buf[pos++];
      }
      s.token_top = top;
      fe.scan_pos = pos;
      if (pos > end) continue;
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
