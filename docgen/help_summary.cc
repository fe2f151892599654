// What "--help" prints after ZUVPRESS's usage line: the modes, the output path, the search path
// and the exit codes, in at most about twenty lines; the manual page tells the rest.
#include "docgen/driver.h"

namespace zuv::docgen {

const char kPressSummary[] =
    R"(Writes the typeset TeX document of a ZUV source and the change files its patch
file names.
  @w  the document                      -> <out><job>.tex
      Its first line loads the macro file zuvmac, which you supply: the
      manual page lists every control sequence it has to define.
<pch>  the patch file (".pch" is added to a name without extension); <job> is
       its base name, cut to 8 characters. Without parameters both are asked.
<out>  the output directory, with its final "/" or "\" ("out/"); without it, or
       without that separator, the output goes to the current directory.
Files named without a directory are looked for along the search path: the
  variable ZUVfiles.zuvpress or ZUVfiles, else ZUVfiles in texmf.cnf, else
  ".;~zuv\\" (the current directory, then <prefix>/share/texmf/zuv and all
  below it; <prefix> is the directory above the program's own). Elements are
  separated by ";"; "dir//" is dir and every directory below it; an empty
  element stands for the next of these settings ("ZUVfiles=src;").
Exit codes: 0 no errors, 1 warnings, 2 errors, 3 fatal error or failed write,
  4 the output file cannot be created or the directory cache is too small.
--help, -h, -?: this text. --version: the banner. Manual page: man zuvpress.
)";

}  // namespace zuv::docgen
