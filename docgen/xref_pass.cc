#include "docgen/xref_pass.h"

#include <string>

#include "docgen/codes.h"
#include "docgen/document_generator.h"
#include "docgen/reserved_words.h"
#include "terminal/char_maps.h"

namespace zuv::docgen {

namespace {

// The TeX part of a module, up to its first code from code_format_def on. A section name that
// ends it is the name of the module's Pascal part.
void xref_tex_part(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  do {
    g.current_code = skip_tex_text(g);
    switch (g.current_code) {
      case code_at_exclamation:
        g.xrefs.pending_definition = definition_offset;
        break;
      case code_at_question:
        g.xrefs.pending_definition = 0;
        break;
      case '|':
        xref_pascal_text(g);
        break;
      case code_caret_entry:
      case code_colon_entry:
      case code_dot_entry:
      case code_section_name:
        // Back onto the "@": the scanner reads the control text or the section name.
        fe.scan_pos -= 2;
        g.current_code = scan_next(g);
        if (g.current_code != code_section_name) {
          add_xref(g, look_up_name(g, g.current_code - code_identifier));
        }
        break;
      default:
        break;
    }
  } while (g.current_code < code_format_def);
}

// A format definition after "@f": "lhs == rhs" gives lhs the kind of rhs, for everything read
// after it and for phase two. Both get an entry in this module, lhs as a definition.
void xref_format_definition(DocumentGenerator& g) {
  NameTable& names = g.names;
  g.current_code = scan_next(g);
  if (g.current_code != code_identifier) return;
  const int lhs = look_up_name(g, kind_identifier);
  names.name_kind[lhs] = kind_identifier;
  add_xref(g, lhs);
  g.current_code = scan_next(g);
  if (g.current_code != code_equivalence) return;
  g.current_code = scan_next(g);
  if (g.current_code != code_identifier) return;
  const int rhs = look_up_name(g, kind_identifier);
  names.name_kind[lhs] = names.name_kind[rhs];
  // For a moment rhs is a plain identifier, so that even a reserved word gets its entry.
  names.name_kind[rhs] = kind_identifier;
  add_xref(g, rhs);
  names.name_kind[rhs] = names.name_kind[lhs];
  g.current_code = scan_next(g);
}

// The definitions of a module: "@d" and "@f", each followed by Pascal text.
void xref_definitions(DocumentGenerator& g) {
  while (g.current_code == code_format_def || g.current_code == code_macro_def) {
    g.xrefs.pending_definition = definition_offset;
    if (g.current_code == code_macro_def) {
      g.current_code = scan_next(g);  // the macro's name, recorded as a definition below
    } else {
      xref_format_definition(g);
    }
    xref_pascal_with_comments(g);
  }
}

// The Pascal part, "@p" or "@<name@>=", up to the next module start. Only the section name at
// its head is a definition; later ones are uses.
void xref_pascal_part(DocumentGenerator& g) {
  if (g.current_code != code_program_part && g.current_code != code_section_name) return;
  g.xrefs.pending_section_definition = g.current_code == code_section_name ? definition_offset : 0;
  do {
    if (g.current_code == code_section_name) add_section_xref(g, g.scanner.current_section);
    g.current_code = scan_next(g);
    xref_pascal_with_comments(g);
  } while (g.current_code != code_module_start);
}

// One module; its start has been read.
void read_module(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  // The limbo rule: its message is a located error, which this phase does not print.
  fe.module_start_met(false);
  const int m = fe.current_module;
  if (m >= kModuleLimit) fe.capacity_exceeded("section number");
  g.module_changed[m] = fe.change_depth > 0 ? 1 : 0;
  if (fe.line_buffer[fe.scan_pos - 1] == '*') {
    g.terminal.print("*");
    g.terminal.print_number(m);
  }
  xref_tex_part(g);
  xref_definitions(g);
  xref_pascal_part(g);
  if (g.module_changed[m] == 1) g.some_module_changed = true;
}

void report_section_warning(DocumentGenerator& g, const char* what, int p) {
  g.terminal.start_line();
  g.terminal.print(what);
  print_name(g, p);
  g.terminal.print(">");
  g.front_end.raise_status(1);
  if (g.search.options.gnu_locations) {
    std::string text = what;
    if (p >= 0 && p < g.names.name_count) {
      for (uint8_t c : g.names.characters(p)) text += static_cast<char>(char_out_map[c]);
    }
    g.front_end.echo_warning(text + ">");
  }
}

}  // namespace

void xref_pass(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  g.in_phase_one = true;
  g.in_phase_three = false;
  fe.current_module = 0;
  skip_to_first_module(g);
  g.some_module_changed = false;
  while (!fe.input_done) read_module(g);
  // The last module, which conventionally holds the index, counts as changed whenever any
  // module is.
  g.module_changed[fe.current_module] = g.some_module_changed ? 1 : 0;
  g.in_phase_one = false;
  check_sections(g, g.names.name_kind[0]);
}

void xref_pascal_text(DocumentGenerator& g) {
  while (g.current_code < code_format_def) {
    const int c = g.current_code;
    if (c == code_identifier || c == code_caret_entry || c == code_colon_entry ||
        c == code_dot_entry) {
      const int p = look_up_name(g, c - code_identifier);
      add_xref(g, p);
      const int kind = g.names.name_kind[p];
      // The identifier after a routine word or "var" is the name being declared.
      if (kind == kKindRoutineWord || kind == kKindVarWord) {
        g.xrefs.pending_definition = definition_offset;
      }
    }
    g.current_code = scan_next(g);
    if (g.current_code == '|' || g.current_code == '{') return;
  }
}

void xref_pascal_with_comments(DocumentGenerator& g) {
  while (g.current_code < code_format_def) {
    if (g.current_code != '{') {
      xref_pascal_text(g);
      continue;
    }
    uint8_t depth = skip_comment_text(g, 1);
    g.current_code = '|';
    while (depth > 0) {
      xref_pascal_text(g);
      // A "{" in the comment's Pascal text ends the handling of this comment; the loop then
      // starts a new comment at that brace.
      depth = g.current_code == '|' ? skip_comment_text(g, depth) : 0;
    }
  }
}

void check_sections(DocumentGenerator& g, int p) {
  if (p == 0) return;
  const NameTable& names = g.names;
  const XrefStore& x = g.xrefs;
  check_sections(g, names.name_link[p]);
  int e = names.name_xref[p];
  if (x.xref_module[e] < definition_offset) report_section_warning(g, "! Never defined: <", p);
  while (x.xref_module[e] >= definition_offset) e = x.xref_next[e];
  if (e == 0) report_section_warning(g, "! Never used: <", p);
  check_sections(g, names.name_kind[p]);
}

}  // namespace zuv::docgen
