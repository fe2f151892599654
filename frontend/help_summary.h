// What "--help" prints after a program's usage line: the program's own lines (what it writes,
// its modes, its own options) around the lines the three programs share (the patch file, the
// output path, the search path, the exit codes and the common options).
#pragma once

#include <string>

namespace zuv {

struct HelpParts {
  std::string program;      // the program's name in lower case: "zuvbuild"
  std::string modes;        // what the program writes, by mode; each line ended
  std::string exit_four;    // the lines after "  4 " that say when the exit code is 4
  std::string own_options;  // option lines of this program alone (may be empty)
};

std::string compose_help_summary(const HelpParts& parts);

}  // namespace zuv
