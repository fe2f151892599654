// Lookup of identifiers, index entries and reserved words on the hash chains.
#include "docgen/name_table.h"

#include <algorithm>

#include "docgen/document_generator.h"

namespace zuv::docgen {

int look_up_name(DocumentGenerator& g, int kind) {
  const ScannerState& s = g.scanner;
  const std::span<const uint8_t> lexeme(g.front_end.line_buffer.data() + s.lexeme_start,
                                        static_cast<size_t>(s.lexeme_end - s.lexeme_start));
  return look_up_characters(g, lexeme, kind);
}

namespace {

// Enters the characters as a new name of the kind at the front of its hash chain, and in the
// index at the slot its search ended on. Kept out of the lookup, which mostly finds its name
// and then needs none of this.
[[gnu::noinline]] int enter_new_name(DocumentGenerator& g, std::span<const uint8_t> chars, int kind,
                                     size_t slot) {
  NameTable& names = g.names;
  // The characters are stored after the chain is linked, as the checks of enter_name may end
  // the run.
  const int h = name_hash(chars);
  const int p = names.name_count;
  names.name_link[p] = names.hash_heads[h];
  names.hash_heads[h] = static_cast<uint16_t>(p);
  names.enter_name(g.front_end, chars);
  names.index_name(slot, p);
  names.name_kind[p] = static_cast<uint16_t>(kind);
  names.name_xref[p] = 0;
  return p;
}

}  // namespace

int look_up_characters(DocumentGenerator& g, std::span<const uint8_t> chars, int kind) {
  const NameTable& names = g.names;
  // The names with these characters, newest first: the first of a fitting kind is the one.
  size_t slot = 0;
  for (int p = names.find_characters(chars, slot); p != 0; p = names.older_same_characters(p)) {
    const int found_kind = names.name_kind[p];
    if (found_kind == kind || (kind == kind_identifier && found_kind >= kFirstReservedKind)) {
      return p;
    }
  }
  return enter_new_name(g, chars, kind, slot);
}

void print_name(DocumentGenerator& g, int p) {
  g.names.print_name(g.terminal, p);
}

}  // namespace zuv::docgen
