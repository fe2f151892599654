// The argument of a macro with a parameter: the tokens after the macro's name, from its "("
// or "[" up to the matching close (or, for a bracket macro, up to a comma at the outer level),
// copied into a temporary text that a temporary name stands for. The name and the text live
// while the macro's text is read and are taken back, last in first out, when it ends.
#include <string>

#include "progen/output_stack.h"
#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

std::string message_with_name(const ProgramGenerator& g, std::string message, int p) {
  for (uint8_t c : g.names.characters(p)) message += static_cast<char>(char_out_map[c]);
  return message;
}

// Copies the argument's tokens from the current text into the text being stored; the opening
// sign has been passed. False when the text ended first.
bool copy_argument(ProgramGenerator& g, bool bracket) {
  OutputState& cur = g.stack.current;
  const auto& area = g.tokens.token_area[cur.text_number % kTokenAreas];
  int depth = 1;
  for (;;) {
    if (cur.read_pos >= cur.text_end) return false;
    const uint8_t b = area[cur.read_pos++];
    if (b == tk_param) {
      // The argument of the macro whose text is being read.
      store_pair(g, kIdentifierToken + g.names.name_count - 1);
      continue;
    }
    if (b >= 128) {
      store_byte(g, b);
      if (cur.read_pos >= cur.text_end) return false;
      store_byte(g, area[cur.read_pos++]);
      continue;
    }
    if (b == '\'') {
      // A Pascal string goes over whole: its brackets and commas do not count.
      store_byte(g, b);
      for (;;) {
        if (cur.read_pos >= cur.text_end) return false;
        const uint8_t c = area[cur.read_pos++];
        store_byte(g, c);
        if (c == '\'') break;
      }
      continue;
    }
    if (b == '(' || (b == '[' && bracket)) {
      ++depth;
    } else if (b == ')') {
      --depth;
      if (!bracket && depth == 0) return true;
    } else if (b == ']' && bracket) {
      if (depth == 1) return true;
      --depth;
    } else if (b == ',' && bracket && depth == 1) {
      return true;
    }
    store_byte(g, b);
  }
}

}  // namespace

void read_macro_argument(ProgramGenerator& g, int p) {
  OutputStack& stack = g.stack;
  TokenMemory& tokens = g.tokens;
  NameTable& names = g.names;
  const bool bracket = names.name_kind[p] == kKindBracket;

  // The argument may follow the name across the end of a text.
  while (stack.stack_depth > 0 && stack.current.read_pos >= stack.current.text_end) pop_text(g);

  const uint8_t open = bracket ? '[' : '(';
  OutputState& cur = stack.current;
  const bool opens = stack.stack_depth > 0 &&
                     tokens.token_area[cur.text_number % kTokenAreas][cur.read_pos] == open;
  if (!opens) {
    if (stack.stack_depth > 0 && stack.comma_as_bracket && bracket) {
      // The comma that ended the previous bracket argument opens this one.
      stack.comma_as_bracket = false;
    } else {
      g.report(message_with_name(g, "! No parameter given for ", p));
      return;
    }
  }
  ++cur.read_pos;

  if (!copy_argument(g, bracket)) {
    g.report(message_with_name(g, "! Incomplete parameter for ", p));
    tokens.area_fill[tokens.current_area()] = tokens.text_start[tokens.text_count];
    return;
  }

  // The argument becomes a name without characters whose text is the copy.
  const int n = names.name_count;
  if (n > kMaxNameNumber) g.front_end.capacity_exceeded("name");
  names.name_value[n] = static_cast<uint16_t>(tokens.text_count);
  names.name_kind[n] = kKindSimple;
  names.name_start[n + kByteBanks] = names.bank_fill[n % kByteBanks];
  ++names.name_count;
  finish_text(g);
  tokens.text_chain[tokens.current_text] = 0;

  push_text(g, p);
}

}  // namespace zuv::progen
