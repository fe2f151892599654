// What "--help" prints after ZUVMERGE's usage line: its modes around the lines the three
// programs share; the manual page tells the rest.
#include "frontend/help_summary.h"

#include "merger/merger.h"

namespace zuv {

std::string merger_help_summary() {
  return compose_help_summary(
      {"zuvmerge",
       R"(Merges a ZUV source and the change files its patch file names into one source.
  @u  every merged line; "@i" lines stay as text        -> <out><job>.zuv
  @i  every merged line, included patches expanded      -> <out><job>.zuv
  @m  the unchanged text, and every change of every level and patch in one
      change file                                       -> <out><job>.zuv, .chg
)",
       R"(an output file cannot be created, the directory cache is too small, or a
  temporary file cannot be made.
)",
       ""});
}

}  // namespace zuv
