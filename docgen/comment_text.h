// The TeX text of a braced comment in Pascal text, copied into the text being built. Braces
// are counted, so a comment may hold balanced braces; a backslash escapes the character after
// it; "@@" gives one "@". A "|" stops the copying: Pascal text inside the comment begins, and
// the caller scans it.
#pragma once

#include <cstdint>

namespace zuv::docgen {

class DocumentGenerator;

// Copies comment text from scan_pos with depth braces open. Returns depth when a "|" begins
// Pascal text, 0 when the comment is complete (its closing brace copied) or has been closed
// early: at the end of the input ("! Input ended in mid-comment") or before an "@" that is not
// "@@" ("! Illegal use of @ in comment"; scan_pos is left on the "@"). An early close appends
// a blank and one "}" for each brace still open.
uint8_t copy_comment_text(DocumentGenerator& g, uint8_t depth);

}  // namespace zuv::docgen
