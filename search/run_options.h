// What the programs' own options, those that begin with "--", ask of a run. The frame of the
// program reads them from the command line before the mode line and the output path are read;
// the file search unit holds them with the run's other settings, so that every part of a
// program reaches them through the one object they all share.
#pragma once

#include <string>

namespace zuv {

struct RunOptions {
  // --deps FILE: after a run that ends with exit code 0..2, a make rule in FILE: the files
  // written depend on the files read.
  std::string deps_file;
  // --if-changed: an output replaces its old file only when the run ends well and its content
  // differs.
  bool if_changed = false;
  // --map (ZUVBUILD): <out><job>.map says which module each written line holds.
  bool write_map = false;
  // --gnu-locations: every located message also on standard error, as FILE:LINE: error: TEXT.
  bool gnu_locations = false;
};

}  // namespace zuv
