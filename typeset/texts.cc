/*
 * Closes pending tokens into texts, hangs them on the scrap list and raises the statistics peaks;
 * attach_text wraps the pending text in a second text that can start with the last scrap's old
 * translation.
 */
#include "typeset/texts.h"

#include <algorithm>

#include "typeset/categories.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

void attach_text(TypesetState& s) {
  close_text(s);
  const int n = s.text_top - 1;
  const bool joins_last = s.scrap_top >= s.scrap_floor &&
                          s.scrap_category[s.scrap_top] >= cat_clause_end &&
                          s.scrap_category[s.scrap_top] <= cat_terminator;
  if (joins_last) {
    // The last scrap's old translation comes first; it keeps its category.
    append_token(s, text_token(s.scrap_text[s.scrap_top]));
  } else {
    push_scrap(s, cat_terminator, 0);
  }
  append_token(s, text_token(n));
  // Before the final close_text the text being built has number text_top, so the scrap gets the
  // combined text.
  s.scrap_text[s.scrap_top] = static_cast<uint16_t>(s.text_top);
  close_text(s);
}

void raise_peaks(TypesetState& s) {
  s.scrap_peak = std::max(s.scrap_peak, s.scrap_top);
  raise_token_text_peaks(s);
}

void raise_token_text_peaks(TypesetState& s) {
  s.token_peak = std::max(s.token_peak, s.token_top);
  s.text_peak = std::max(s.text_peak, s.text_top);
}

}  // namespace zuv::docgen
