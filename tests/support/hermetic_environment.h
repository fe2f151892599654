// The environment of an in-process run over files in one test directory: input files are found
// there, temporary files go there, and no installed texmf tree or configuration file is seen.
#pragma once

#include <string>

#include "platform/environment.h"

namespace zuv::testing {

// dir ends with "/".
inline MapEnvironment hermetic_environment(const std::string& dir) {
  return MapEnvironment({{"ZUVfiles", dir},
                         {"TeXMF", dir + "no-texmf/"},
                         {"TeXMFcnf", dir + "no-cnf/"},
                         {"TMPDIR", dir}});
}

}  // namespace zuv::testing
