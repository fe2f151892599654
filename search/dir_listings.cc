/*
 * Answers a directory name from its own map, else by the host's identity of the directory, reading
 * from the host only for an identity not seen before.
 */
#include "search/dir_listings.h"

namespace zuv {

const DirListing& DirListings::of(const std::string& host_dir) {
  auto named = by_name_.find(host_dir);
  if (named != by_name_.end()) return *named->second;
  // A name without an identity gets the shared empty listing, remembered under that name.
  const DirListing* listing = &absent_;
  if (std::optional<FileIdentity> identity = directory_identity(host_dir)) {
    auto known = by_identity_.find(*identity);
    if (known != by_identity_.end()) {
      listing = known->second;
    } else {
      listing = &listings_.emplace_back(read_directory(host_dir));
      by_identity_.emplace(*identity, listing);
    }
  }
  by_name_.emplace(host_dir, listing);
  return *listing;
}

}  // namespace zuv
