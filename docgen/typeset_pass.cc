#include "docgen/typeset_pass.h"

#include "docgen/codes.h"
#include "docgen/document_generator.h"
#include "docgen/module_lists.h"
#include "docgen/pascal_output.h"
#include "docgen/pascal_scraps.h"
#include "docgen/scanner.h"
#include "docgen/tex_text.h"
#include "typeset/categories.h"
#include "typeset/reading.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {

namespace {

bool is_octal_digit(uint8_t c) {
  return c >= '0' && c <= '7';
}
bool is_hex_digit(uint8_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "\O{" or "\H{", the digits that follow in the line, and "}".
void put_constant(DocumentGenerator& g, const char* head, bool (*is_digit)(uint8_t)) {
  FrontEnd& fe = g.front_end;
  put_text(g, head);
  while (is_digit(fe.line_buffer[fe.scan_pos])) put_char(g, fe.line_buffer[fe.scan_pos++]);
  put_char(g, '}');
}

// The module start: "\M" or "\N", the number and ". ".
void write_module_head(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  fe.module_start_met();
  put_char(g, '\\');
  if (fe.line_buffer[fe.scan_pos - 1] == '*') {
    put_char(g, 'N');
    g.terminal.print("*");
    g.terminal.print_number(fe.current_module);
  } else {
    put_char(g, 'M');
  }
  put_module_number(g, fe.current_module);
  put_text(g, ". ");
}

// The TeX part, up to the first code from code_format_def on.
void write_tex_part(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  do {
    g.current_code = copy_tex_text(g);
    switch (g.current_code) {
      case code_comment_open:
      case code_comment_close:
      case code_at_dollar:
      case code_at_ampersand:
      case code_at_comma:
      case code_at_bar:
      case code_at_slash:
      case code_at_hash:
      case code_at_plus:
      case code_at_semicolon:
        g.report("! You can't do that in TeX text");
        break;
      case code_octal_prefix:
        put_constant(g, "\\O{", is_octal_digit);
        break;
      case code_hex_prefix:
        put_constant(g, "\\H{", is_hex_digit);
        break;
      case '@':
        put_char(g, '@');
        break;
      case '|':
        start_reading(g.typeset);
        typeset_inner_pascal(g);
        break;
      case code_caret_entry:
      case code_colon_entry:
      case code_dot_entry:
      case code_tex_string:
      case code_section_name:
        // Back onto the "@": the scanner reads the control text or the section name.
        fe.scan_pos -= 2;
        g.current_code = scan_next(g);
        if (g.current_code == code_tex_string) {
          g.report("! TeX string should be in Pascal text only");
        }
        break;
      default:
        break;
    }
  } while (g.current_code < code_format_def);
}

// The identifier just scanned as a cat_math scrap.
void identifier_scrap(DocumentGenerator& g) {
  append_token(g.typeset, identifier_token(look_up_name(g, kind_identifier)));
  new_scrap(g.typeset, cat_math);
}

// "\" and letter as a scrap of category c.
void control_scrap(DocumentGenerator& g, uint8_t letter, int c) {
  append_token(g.typeset, '\\');
  append_token(g.typeset, letter);
  new_scrap(g.typeset, c);
}

// One "@d" or "@f" definition, each a paragraph of its own.
void write_definition(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  start_reading(s);
  if (g.current_code == code_macro_def) {
    control_scrap(g, 'D', cat_intro);
    g.current_code = scan_next(g);
    if (g.current_code == code_identifier) {
      identifier_scrap(g);
    } else {
      g.report("! Improper macro definition");
    }
    g.current_code = scan_next(g);
  } else {
    control_scrap(g, 'F', cat_intro);
    g.current_code = scan_next(g);
    if (g.current_code == code_identifier) {
      identifier_scrap(g);
      g.current_code = scan_next(g);
      if (g.current_code == code_equivalence) {
        control_scrap(g, 'S', cat_math);
        g.current_code = scan_next(g);
        if (g.current_code == code_identifier) {
          identifier_scrap(g);
          new_empty_scrap(s, cat_semicolon);
          g.current_code = scan_next(g);
        }
      }
    }
    // "\F", the name, "\S", the name and the end of the definition.
    if (s.scrap_top != 5) g.report("! Improper format definition");
  }
  scan_pascal_part(g);
  finish_pascal_part(g);
}

// The head of a named Pascal part: the section name, "\mathrel{+}" for a continuation, "\S"
// and a line break. Returns the section name when this module defines it first, else 0.
int section_head(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  int this_section = g.scanner.current_section;
  do {
    g.current_code = scan_next(g);
  } while (g.current_code == '+');
  if (g.current_code == '=' || g.current_code == code_equivalence) {
    g.current_code = scan_next(g);
  } else {
    g.report("! You need an = sign after the section name");
  }
  const TexOutput& tex = g.tex;
  const int f = tex.tex_line_fill;
  if (f > 1 && tex.tex_line[f] == 'Y' && tex.tex_line[f - 1] == '\\') {
    append_token(s, tok_step_back);
  }
  append_token(s, section_token(this_section));
  new_scrap(s, cat_section);
  const int e = g.names.name_xref[this_section];
  if (g.xrefs.xref_module[e] != g.front_end.current_module + definition_offset) {
    append_token(s, tok_math_rel);
    append_token(s, '+');
    append_token(s, '}');
    new_scrap(s, cat_math);
    this_section = 0;
  }
  control_scrap(g, 'S', cat_math);
  append_token(s, tok_line_break);
  new_scrap(s, cat_semicolon);
  return this_section;
}

// The Pascal part up to the next module start; its head has been read.
void write_pascal_part(DocumentGenerator& g) {
  TypesetState& s = g.typeset;
  while (g.current_code <= code_section_name) {
    scan_pascal_part(g);
    if (g.current_code == code_section_name) {
      append_token(s, section_token(g.scanner.current_section));
      new_scrap(s, cat_section);
      g.current_code = scan_next(g);
    } else if (g.current_code != code_module_start) {
      g.report("! You can't do that in Pascal text");
      g.current_code = scan_next(g);
    }
  }
  finish_pascal_part(g);
}

// One module; its start has been read.
void typeset_module(DocumentGenerator& g) {
  const TexOutput& tex = g.tex;
  write_module_head(g);
  // Where the current part of the module began: a part that finds the place moved follows
  // written material and is separated from it by "\Y".
  int saved_line = tex.tex_lines_written;
  int saved_fill = tex.tex_line_fill;
  const auto written_since = [&] {
    return tex.tex_lines_written != saved_line || tex.tex_line_fill != saved_fill;
  };
  write_tex_part(g);
  if (g.current_code <= code_macro_def) {
    if (written_since()) put_text(g, "\\Y");
    saved_line = tex.tex_lines_written;
    saved_fill = tex.tex_line_fill;
  }
  while (g.current_code <= code_macro_def) write_definition(g);

  int this_section = 0;
  if (g.current_code <= code_section_name) {
    if (written_since()) put_text(g, "\\Y");
    start_reading(g.typeset);
    if (g.current_code == code_program_part) {
      g.current_code = scan_next(g);
    } else {
      this_section = section_head(g);
    }
    write_pascal_part(g);
  }
  if (this_section > 0) write_module_notes(g, this_section);
  put_text(g, "\\fi");
  finish_tex_line(g);
  flush_tex_line(g, 0, false, false);
}

}  // namespace

void typeset_pass(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  g.terminal.start_line();
  g.terminal.print("Writing the output file...");
  fe.start_input();
  fe.current_module = 0;
  write_limbo(g);
  finish_tex_line(g);
  flush_tex_line(g, 0, false, false);
  while (!fe.input_done) typeset_module(g);
}

}  // namespace zuv::docgen
