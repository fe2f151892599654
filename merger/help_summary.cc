// What "--help" prints after ZUVMERGE's usage line: the modes, the output path, the search path
// and the exit codes, in at most about twenty lines; the manual page tells the rest.
#include "merger/merger.h"

namespace zuv {

const char kMergerSummary[] =
    R"(Merges a ZUV source and the change files its patch file names into one source.
  @u  every merged line; "@i" lines stay as text        -> <out><job>.zuv
  @i  every merged line, included patches expanded      -> <out><job>.zuv
  @m  the unchanged text, and every change of every level and patch in one
      change file                                       -> <out><job>.zuv, .chg
<pch>  the patch file (".pch" is added to a name without extension); <job> is
       its base name, cut to 8 characters. Without parameters both are asked.
<out>  the output directory, with its final "/" or "\" ("out/"); without it, or
       without that separator, the output goes to the current directory.
Files named without a directory are looked for along the search path: the
  variable ZUVfiles.zuvmerge or ZUVfiles, else ZUVfiles in texmf.cnf, else
  ".;~zuv\\" (the current directory, then <prefix>/share/texmf/zuv and all
  below it; <prefix> is the directory above the program's own). Elements are
  separated by ";"; "dir//" is dir and every directory below it; an empty
  element stands for the next of these settings ("ZUVfiles=src;").
Exit codes: 0 no errors, 1 warnings, 2 errors, 3 fatal error or failed write,
  4 an output file cannot be created, the directory cache is too small, or a
  temporary file cannot be made.
--help, -h, -?: this text. --version: the banner. Manual page: man zuvmerge.
)";

}  // namespace zuv
