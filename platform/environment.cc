/*
 * Answers variable lookups from the process's own environment or from a prepared map.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace zuv {

std::optional<std::string> ProcessEnvironment::get(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  // Copied at once, so later environment changes leave the result alone.
  return std::string(value);
}

std::optional<std::string> MapEnvironment::get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zuv
