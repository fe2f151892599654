// What "--help" prints after ZUVBUILD's usage line: the modes, the output path, the search path
// and the exit codes, in at most about twenty lines; the manual page tells the rest.
#include "progen/driver.h"

namespace zuv::progen {

const char kBuildSummary[] =
    R"(Writes the Pascal program of a ZUV source and the change files its patch file
names.
  @t  the Pascal program                -> <out><job>.pas
      its strings in double quotes      -> <out><job>.poo
      TP_ifdef, TP_split, TP_unit and their siblings add conditional parts,
      include files and Turbo Pascal units (X.pas and its interface X.tpi).
<pch>  the patch file (".pch" is added to a name without extension); <job> is
       its base name, cut to 8 characters. Without parameters both are asked.
<out>  the output directory, with its final "/" or "\" ("out/"); without it, or
       without that separator, the output goes to the current directory.
Files named without a directory are looked for along the search path: the
  variable ZUVfiles.zuvbuild or ZUVfiles, else ZUVfiles in texmf.cnf, else
  ".;~zuv\\" (the current directory, then <prefix>/share/texmf/zuv and all
  below it; <prefix> is the directory above the program's own). Elements are
  separated by ";"; "dir//" is dir and every directory below it; an empty
  element stands for the next of these settings ("ZUVfiles=src;").
Exit codes: 0 no errors, 1 warnings, 2 errors, 3 fatal error or failed write,
  4 an output file cannot be created, the directory cache is too small, or a
  temporary file cannot be made.
--help, -h, -?: this text. --version: the banner. Manual page: man zuvbuild.
)";

}  // namespace zuv::progen
