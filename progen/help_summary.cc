// What "--help" prints after ZUVBUILD's usage line: its mode and its own options around the
// lines the three programs share; the manual page tells the rest.
#include "frontend/help_summary.h"

#include "progen/driver.h"

namespace zuv::progen {

std::string build_help_summary() {
  return compose_help_summary(
      {"zuvbuild",
       R"(Writes the Pascal program of a ZUV source and the change files its patch file
names.
  @t  the Pascal program                -> <out><job>.pas
      its strings in double quotes      -> <out><job>.poo
      TP_ifdef, TP_split, TP_unit and their siblings add conditional parts,
      include files and Turbo Pascal units (X.pas and its interface X.tpi).
)",
       R"(an output file cannot be created, the directory cache is too small, or a
  temporary file cannot be made.
)",
       R"opt(--map            also <out><job>.map: for each line written, the module whose
                 code it holds and that module's source file and line.
--trace MAP      zuvbuild as a filter after fpc: each FILE(LINE,COL) of a file
                 written becomes the source place, "prog.zuv:118: (module 12)".
)opt"});
}

}  // namespace zuv::progen
