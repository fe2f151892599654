// The directories a run has read. Each directory is read from the host once: the walk of the
// search path and every later look-up of an input file use the same listing, so a probe costs
// a look-up in memory, not a new listing. A directory reached under several names (a symbolic
// link, "a/b/..") is read once as well.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/host_path.h"

namespace zuv {

class DirListings {
 public:
  // The listing of a host directory ("" is the current directory). A directory that does not
  // exist gives an empty listing that is not readable. The reference stays valid for the run.
  const DirListing& of(const std::string& host_dir);

  // How many directories were read from the host so far.
  size_t directories_read() const { return listings_.size(); }

 private:
  std::deque<DirListing> listings_;  // a deque keeps every listing where it is
  std::unordered_map<std::string, const DirListing*> by_name_;
  std::map<FileIdentity, const DirListing*> by_identity_;
  const DirListing absent_{};
};

}  // namespace zuv
