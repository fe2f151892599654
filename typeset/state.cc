#include "typeset/state.h"

namespace zuv::docgen {

TypesetState::TypesetState(FrontEnd& front_end_of_run)
    : front_end(front_end_of_run),
      token_memory(kTokenSlots),
      text_first(kTextSlots),
      scrap_category(kScrapSlots),
      scrap_text(kScrapSlots) {
  // Texts 0 and 1 start at position 1 and stay there: text 0 is empty for the whole run.
  text_first[0] = 1;
  text_first[1] = 1;
}

}  // namespace zuv::docgen
