#include "progen/turbo_pascal.h"

namespace zuv::progen {

bool offer_to_turbo_pascal(ProgramGenerator& g, int p) {
  (void)g;
  (void)p;
  return false;
}

void program_heading_ended(ProgramGenerator& g) {
  (void)g;
}

}  // namespace zuv::progen
