// The uses list: the units a program or unit uses, in order of entry, chained through
// name_value from the head "uses" to used_units_tail. The analysis pass gathers every unit and
// every name of a "uses" clause, so that the main file can name them all after its heading;
// while writing, the list starts again and each unit's interface names the units before it.
#pragma once

namespace zuv::progen {

class ProgramGenerator;

// Appends name p; its state becomes "on the uses list".
void append_to_uses_list(ProgramGenerator& g, int p);

// The names of a "uses" clause, after the word: each goes on the list. A name that is not free
// for it ends the clause with "! Invalid unit/uses identifier"; the token after each name is
// taken, and the clause goes on only when it is a comma.
void collect_uses(ProgramGenerator& g);

// "uses" and the listed names, separated by commas, with ";" after the last; nothing for an
// empty list. With clear, the names leave the list and are free again.
void write_uses(ProgramGenerator& g, bool clear);

}  // namespace zuv::progen
