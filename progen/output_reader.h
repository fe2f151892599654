// The way the writer and the analysis pass read the expanded program: next_output_token with
// its most common case done in place. Most tokens are a character of the text being read while
// the structure tracker is in declarations or statements, where characters change nothing.
#pragma once

#include "progen/output_keywords.h"
#include "progen/output_stack.h"
#include "progen/program_generator.h"
#include "progen/structure_tracker.h"
#include "progen/token_codes.h"

namespace zuv::progen {

// As next_output_token. A finished output leaves the current text read to its end, so the
// test of the read position also covers an empty stack.
inline int read_output_token(ProgramGenerator& g) {
  OutputStack& stack = g.stack;
  OutputState& cur = stack.current;
  if (cur.read_pos < cur.text_end && !stack.comma_as_bracket) {
    const uint8_t* const bytes = cur.area + cur.read_pos;
    const int b = bytes[0];
    // Bytes 1 .. 127: a character or one-byte token; tk_param (0) takes the long way.
    if (static_cast<unsigned>(b - 1) < 127u) {
      ++cur.read_pos;
      if (tracker_passes_characters(g.tracker) || track_output_token(g, b, stack.current_value)) {
        return b;
      }
      return next_output_token(g);  // the tracker dropped it
    }
    // An identifier already met in the output.
    if (b >= 128 && b < kSectionToken / 256 && cur.read_pos + 1 < cur.text_end) {
      const int p = (b - 128) * 256 + bytes[1];
      if (g.names.name_kind[p] == kKindIdentifier && g.names.name_link[p] != 0) {
        cur.read_pos += 2;
        stack.current_value = p;
        if (passes_tracker(g.tracker, tk_identifier, p) ||
            track_output_token(g, tk_identifier, p)) {
          return tk_identifier;
        }
        return next_output_token(g);
      }
    }
  }
  return next_output_token(g);
}

}  // namespace zuv::progen
