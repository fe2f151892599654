// Cross references: for every name the list of modules in which it occurs, a definition
// marked by adding definition_offset to the module number. Entry 0 has module 0 and ends every
// list. Lists of identifiers, index entries and reserved words run newest first with each
// module at most once; lists of section names hold the definitions first (the first one at
// the head, later ones directly behind it), then the occurrences, newest first.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/zeroed_table.h"

namespace zuv::docgen {

class DocumentGenerator;

inline constexpr int definition_offset = 10240;
// Entries 1 .. 30,000 can be given out.
inline constexpr int kMaxXrefs = 30000;

struct XrefStore {
  XrefStore() : xref_module(kMaxXrefs + 1), xref_next(kMaxXrefs + 1) {}

  ZeroedTable<uint16_t> xref_module;
  ZeroedTable<uint16_t> xref_next;
  // Entries in use; they are taken in order 1, 2, ...
  int xref_count = 0;
  // 0 or definition_offset: added to the module of the next entry of its kind, then cleared.
  int pending_definition = 0;
  int pending_section_definition = 0;
};

// Records that name p (not a section name) occurs in the current module. Reserved words and
// one-character names are recorded only while a definition is pending.
void add_xref(DocumentGenerator& g, int p);

// Records that section name p occurs in the current module (p = 0 for a failed lookup).
void add_section_xref(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
