/*
 * Makes kIndexSlots empty newest slots and one older link per name.
 */
#include "names/name_index.h"

#include <cstring>

namespace zuv {

NameIndex::NameIndex(int name_slots) : newest(kIndexSlots), older(name_slots) {}

}  // namespace zuv
