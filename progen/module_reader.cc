#include "progen/module_reader.h"

#include "progen/numeric_value.h"
#include "progen/program_generator.h"
#include "progen/replacement_text.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

// The rest of a definition after "@d" and its name: "=" and a value, "==" and a text, or
// "(#)" / "[#]" and "==" and a text. A definition that starts badly is skipped; the token that
// showed it becomes pending_token.
void read_definition(ProgramGenerator& g) {
  int t = next_token(g);
  if (t == '=') {
    const int p = look_up_identifier(g, kKindNumeric);
    read_numeric_value(g, p);
    return;
  }
  if (t == tk_equivalence) {
    enter_macro(g, kKindSimple);
    return;
  }
  if (t == '(' || t == '[') {
    const int close = t == '(' ? ')' : ']';
    const int kind = t == '(' ? kKindParen : kKindBracket;
    if ((t = next_token(g)) == '#' && (t = next_token(g)) == close) {
      t = next_token(g);
      if (t == '=') {
        g.report("! Use == for macros");
        t = tk_equivalence;
      }
      if (t == tk_equivalence) {
        enter_macro(g, kind);
        return;
      }
    }
  }
  g.report("! Definition flushed since it starts badly");
  g.scanner.pending_token = t;
}

}  // namespace

void enter_macro(ProgramGenerator& g, int kind) {
  const int p = look_up_identifier(g, kind);
  scan_text(g, kind);
  g.names.name_value[p] = static_cast<uint16_t>(g.tokens.current_text);
  g.tokens.text_chain[g.tokens.current_text] = 0;
}

void read_module(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  ScannerState& s = g.scanner;
  fe.module_start_met(!g.quiet_mode);
  note_module_start(g);
  s.pending_token = 0;

  // The TeX part and the definitions.
  for (;;) {
    while (s.pending_token <= tk_format) {
      s.pending_token = skip_to_code(g);
      if (s.pending_token == tk_section_name) {
        // A section name in TeX text is entered too: read it whole.
        fe.scan_pos -= 2;
        s.pending_token = next_token(g);
      }
    }
    if (s.pending_token != tk_definition) break;
    const int t = next_token(g);
    if (t != tk_identifier) {
      g.report("! Definition flushed, must start with identifier of length > 1");
      s.pending_token = t;
      continue;
    }
    read_definition(g);
  }

  // The Pascal part.
  int p = 0;
  if (s.pending_token == tk_section_name) {
    p = s.current_section;
    int t;
    do {
      t = next_token(g);
    } while (t == '+');
    if (t != '=' && t != tk_equivalence) {
      g.report("! Pascal text flushed, = sign is missing");
      while (skip_to_code(g) != tk_new_module) {
      }
      return;
    }
  } else if (s.pending_token != tk_begin_pascal) {
    return;
  }
  store_pair(g, kModuleToken + fe.current_module);
  scan_text(g, tk_section_name);
  chain_module_text(g, p);
}

void run_phase_one(ProgramGenerator& g) {
  g.phase_one_running = true;
  while (skip_to_code(g) != tk_new_module) {
  }
  while (!g.front_end.input_done) read_module(g);
  g.phase_one_running = false;
  g.tokens.area_peak = g.tokens.area_fill;
}

}  // namespace zuv::progen
