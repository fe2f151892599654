/*
 * Out-of-line capacity tests and reports for the typesetting memory; a failed test raises the
 * peaks it names, then lets capacity_exceeded end the run, so the peaks show how full the memory
 * was.
 */
#include "typeset/capacity.h"

#include "typeset/texts.h"

namespace zuv::docgen {

void report_no_room_for_code(TypesetState& s) {
  raise_peaks(s);
  s.front_end.capacity_exceeded("scrap/token/text");
}

void check_room_for_comment(TypesetState& s) {
  if (s.token_top + 7 > kTokenCapacity || s.text_top + 3 > kTextCapacity ||
      s.scrap_top >= kScrapCapacity) {
    raise_peaks(s);
    s.front_end.capacity_exceeded("token/text/scrap");
  }
}

void report_no_room_for_token(TypesetState& s) {
  s.front_end.capacity_exceeded("token");
}

void check_room_for_reduction(TypesetState& s) {
  if (!has_room_for_reduction(s.token_top, s.text_top)) {
    // Only the token and text peaks rise, since a reduction leaves scrap_top as it was.
    raise_token_text_peaks(s);
    s.front_end.capacity_exceeded("token/text");
  }
}

void check_room_for_joining(TypesetState& s) {
  if (s.token_top + 6 > kTokenCapacity) s.front_end.capacity_exceeded("token");
}

}  // namespace zuv::docgen
