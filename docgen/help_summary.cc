// What "--help" prints after ZUVPRESS's usage line: its mode around the lines the three
// programs share; the manual page tells the rest.
#include "frontend/help_summary.h"

#include "docgen/driver.h"

namespace zuv::docgen {

std::string press_help_summary() {
  return compose_help_summary(
      {"zuvpress",
       R"(Writes the typeset TeX document of a ZUV source and the change files its patch
file names.
  @w  the document                      -> <out><job>.tex
      Its first line loads the macro file zuvmac, which you supply: the
      manual page lists every control sequence it has to define.
)",
       R"(the output file cannot be created or the directory cache is too small.
)",
       ""});
}

}  // namespace zuv::docgen
