/*
 * Builds the "--help" text by joining fixed shared passages with the four HelpParts strings in a
 * fixed order: modes, shared lines, program, exit_four and own_options spliced in between, then
 * the closing manual-page line. No separators are added around a part, so each supplies its own
 * line ends.
 */
#include "frontend/help_summary.h"

namespace zuv {

std::string compose_help_summary(const HelpParts& parts) {
  std::string text = parts.modes;
  text += R"(<pch>  the patch file (".pch" is added to a name without extension); <job> is
       its base name, cut to 8 characters. Without parameters both are asked.
<out>  the output directory, with its final "/" or "\" ("out/"); without it, or
       without that separator, the output goes to the current directory.
Files named without a directory are looked for along the search path: the
  variable ZUVfiles.)";
  // The program name is joined directly onto the search-path text, with no space added before it.
  text += parts.program;
  text += R"( or ZUVfiles, else ZUVfiles in texmf.cnf, else
  ".;~zuv\\" (the current directory, then <prefix>/share/texmf/zuv and all
  below it; <prefix> is the directory above the program's own). Elements are
  separated by ";"; "dir//" is dir and every directory below it; an empty
  element stands for the next of these settings ("ZUVfiles=src;").
Exit codes: 0 no errors, 1 warnings, 2 errors, 3 fatal error or failed write,
  4 )";
  // exit_four continues the "  4 " line and "Options" follows it directly, so it ends with its own
  // line end.
  text += parts.exit_four;
  text += R"(Options (anywhere among the parameters):
--deps FILE      after a run that ends with 0..2, FILE holds a make rule: the
                 files written (FILE too) depend on the files read.
--if-changed     outputs replace the old files only when the run ends with
                 0..2; an output whose content is unchanged keeps its time.
--gnu-locations  each message with an input location also on standard error,
                 as FILE:LINE: error: TEXT (warnings as FILE: warning: TEXT).
)";
  // When own_options is empty, the "--help" line follows the common options directly.
  text += parts.own_options;
  text += "--help, -h, -?: this text. --version: the banner. Manual page: man ";
  text += parts.program;
  text += ".\n";
  return text;
}

}  // namespace zuv
