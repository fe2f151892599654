#include "docgen/xref_store.h"

#include "docgen/document_generator.h"

namespace zuv::docgen {

namespace {

// A new entry with the given module and next entry; the run ends when the store is full.
int new_xref(DocumentGenerator& g, int module, int next) {
  XrefStore& x = g.xrefs;
  if (x.xref_count >= kMaxXrefs) g.front_end.capacity_exceeded("cross reference");
  const int e = ++x.xref_count;
  x.xref_module[e] = static_cast<uint16_t>(module);
  x.xref_next[e] = static_cast<uint16_t>(next);
  return e;
}

}  // namespace

void add_xref(DocumentGenerator& g, int p) {
  XrefStore& x = g.xrefs;
  NameTable& names = g.names;
  if ((names.name_kind[p] >= kFirstReservedKind || names.length(p) == 1) &&
      x.pending_definition == 0) {
    return;
  }
  const int m = g.front_end.current_module + x.pending_definition;
  x.pending_definition = 0;
  const int q = names.name_xref[p];
  if (q > 0) {
    // Only the newest entry is looked at: the module is listed at most once, and a definition
    // is not weakened by a later occurrence.
    const int n = x.xref_module[q];
    if (n == m || n == m + definition_offset) return;
    if (n + definition_offset == m) {
      x.xref_module[q] = static_cast<uint16_t>(m);
      return;
    }
  }
  names.name_xref[p] = static_cast<uint16_t>(new_xref(g, m, q));
}

void add_section_xref(DocumentGenerator& g, int p) {
  XrefStore& x = g.xrefs;
  NameTable& names = g.names;
  int q = names.name_xref[p];
  int r = 0;  // the entry behind which the new one goes; 0: at the head
  if (q > 0) {
    if (x.pending_section_definition == 0) {
      while (x.xref_module[q] >= definition_offset) {
        r = q;
        q = x.xref_next[q];
      }
    } else if (x.xref_module[q] >= definition_offset) {
      r = q;
      q = x.xref_next[q];
    }
  }
  const int e = new_xref(g, g.front_end.current_module + x.pending_section_definition, q);
  x.pending_section_definition = 0;
  if (r == 0) {
    names.name_xref[p] = static_cast<uint16_t>(e);
  } else {
    x.xref_next[r] = static_cast<uint16_t>(e);
  }
}

}  // namespace zuv::docgen
