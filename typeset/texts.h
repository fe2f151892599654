// Building texts and scraps: tokens are appended to the text being built, close_text makes it
// complete, and each scrap takes the text built since the last close_text as its translation.
#pragma once

#include "typeset/state.h"

namespace zuv::docgen {

// Stores v at token_top. The callers test the capacity beforehand (capacity.h). Inline: every
// token of every translation passes here.
inline void append_token(TypesetState& s, int v) {
  if (s.token_top >= kTokenSlots) s.front_end.cannot_happen("append");
  s.token_memory[s.token_top] = static_cast<uint16_t>(v);
  ++s.token_top;
}
// The text being built is complete; it has the number text_top - 1 afterwards.
inline void close_text(TypesetState& s) {
  if (s.text_top + 1 >= kTextSlots) s.front_end.cannot_happen("close");
  ++s.text_top;
  s.text_first[s.text_top] = static_cast<uint16_t>(s.token_top);
}
// Makes room for one more scrap at the top of the list. Inline, with the two below: a scrap
// is made for every piece of Pascal text.
inline void push_scrap(TypesetState& s, int c, int t) {
  if (s.scrap_top + 1 > kScrapCapacity + 1) s.front_end.cannot_happen("scrap");
  ++s.scrap_top;
  s.scrap_category[s.scrap_top] = static_cast<uint8_t>(c);
  s.scrap_text[s.scrap_top] = static_cast<uint16_t>(t);
}
// A new scrap of category c whose translation is every token appended since the last
// close_text; the text is closed.
inline void new_scrap(TypesetState& s, int c) {
  push_scrap(s, c, s.text_top);
  close_text(s);
}
// A new scrap of category c with the empty translation (text 0). No text is closed: tokens
// appended already stay pending for the next scrap.
inline void new_empty_scrap(TypesetState& s, int c) {
  push_scrap(s, c, 0);
}
// Attaches the tokens appended since the last close_text to the end of the scrap list: behind
// the translation of the last scrap when it is a cat_clause_end, cat_semicolon or
// cat_terminator, as a new cat_terminator scrap otherwise (or when the list is empty).
void attach_text(TypesetState& s);

// Raise the peaks of the statistics to the current values: scraps, tokens and texts; or only
// tokens and texts.
void raise_peaks(TypesetState& s);
void raise_token_text_peaks(TypesetState& s);

}  // namespace zuv::docgen
