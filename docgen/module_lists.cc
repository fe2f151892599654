#include "docgen/module_lists.h"

#include "docgen/document_generator.h"
#include "docgen/xref_store.h"

namespace zuv::docgen {

namespace {

// Reverses the entries from e on as long as keep holds for their module fields. Returns the
// new head; e, now the last entry of the reversed run, ends it (its next is 0). The first
// entry not reversed is left in rest.
template <typename Keep>
int reverse_run(XrefStore& x, int e, Keep keep, int& rest) {
  int reversed = 0;
  while (e != 0 && keep(x.xref_module[e])) {
    const int next = x.xref_next[e];
    x.xref_next[e] = static_cast<uint16_t>(reversed);
    reversed = e;
    e = next;
  }
  rest = e;
  return reversed;
}

}  // namespace

void put_module_list(DocumentGenerator& g, int f) {
  const XrefStore& x = g.xrefs;
  auto listed = [&](int e) { return x.xref_module[e] > f; };
  if (!listed(g.current_xref)) return;
  finish_tex_line(g);
  put_char(g, '\\');
  put_char(g, f != 0 ? 'A' : 'U');
  if (listed(x.xref_next[g.current_xref])) put_char(g, 's');
  int written = 0;
  for (;;) {
    put_module_number(g, x.xref_module[g.current_xref] - f);
    ++written;
    g.current_xref = x.xref_next[g.current_xref];
    if (!listed(g.current_xref)) break;
    if (listed(x.xref_next[g.current_xref])) {
      put_text(g, ", ");
    } else {
      put_text(g, "\\ET");
      if (written != 1) put_char(g, 's');
    }
  }
  put_char(g, '.');
}

void write_module_notes(DocumentGenerator& g, int p) {
  XrefStore& x = g.xrefs;
  const int q = g.names.name_xref[p];
  int r = x.xref_next[q];
  int t = 0;
  if (x.xref_module[r] > definition_offset) {
    // Phase one stored the further definitions newest first.
    t = r;
    x.xref_next[q] = static_cast<uint16_t>(reverse_run(
        x, r, [](int m) { return m > definition_offset; }, r));
  }
  // And the uses newest first.
  int end = 0;
  const int uses = reverse_run(
      x, r, [](int) { return true; }, end);
  x.xref_next[t != 0 ? t : q] = static_cast<uint16_t>(uses);
  g.current_xref = x.xref_next[q];
  put_module_list(g, definition_offset);
  put_module_list(g, 0);
}

}  // namespace zuv::docgen
