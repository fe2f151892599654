#include "progen/output_stack.h"

#include <algorithm>
#include <string>

#include "progen/analysis.h"
#include "progen/output_keywords.h"
#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

// The reading state of text t of name p, from its first token.
OutputState state_of_text(const TokenMemory& tokens, int p, int t) {
  OutputState state;
  state.expanding_name = p;
  state.text_number = t;
  state.area = tokens.token_area[static_cast<unsigned>(t) % kTokenAreas].data();
  state.read_pos = tokens.text_start[t];
  state.text_end = tokens.text_start[t + kTokenAreas];
  return state;
}

uint8_t byte_at(const OutputState& state, int pos) {
  return state.area[pos];
}

// The last argument made for a parameter macro is taken back: its name, its text and its
// tokens. The tokens' room counts in the area's peak.
void discard_argument(ProgramGenerator& g) {
  TokenMemory& tokens = g.tokens;
  --g.names.name_count;
  --tokens.text_count;
  const int area = tokens.current_area();
  tokens.area_peak[area] = std::max(tokens.area_peak[area], tokens.area_fill[area]);
  tokens.area_fill[area] = tokens.text_start[tokens.text_count];
}

std::string not_present_message(const ProgramGenerator& g, int p) {
  std::string message = "! Not present: <";
  for (uint8_t c : g.names.characters(p)) message += static_cast<char>(char_out_map[c]);
  return message + ">";
}

}  // namespace

void start_output(ProgramGenerator& g) {
  OutputStack& stack = g.stack;
  stack.stack_depth = 1;
  stack.comma_as_bracket = false;
  stack.current = state_of_text(g.tokens, 0, g.tokens.text_chain[0]);
  g.output.brace_depth = 0;
  reset_tracker(g.tracker);
}

void push_text(ProgramGenerator& g, int p) {
  OutputStack& stack = g.stack;
  if (stack.stack_depth == kStackLevels) g.front_end.capacity_exceeded("stack");
  stack.saved[stack.stack_depth] = stack.current;
  ++stack.stack_depth;
  stack.current = state_of_text(g.tokens, p, g.names.name_value[p]);
}

void pop_text(ProgramGenerator& g) {
  OutputStack& stack = g.stack;
  OutputState& cur = stack.current;
  const int link = g.tokens.text_chain[cur.text_number];
  if (link == 0) {
    // A macro or argument text.
    const int kind = g.names.name_kind[cur.expanding_name];
    stack.comma_as_bracket = kind == kKindBracket;
    if (kind == kKindParen || kind == kKindBracket) discard_argument(g);
  } else if (link < kModuleEndMark) {
    // The next text of the same section or of the unnamed chain.
    const OutputState next = state_of_text(g.tokens, cur.expanding_name, link);
    cur.text_number = next.text_number;
    cur.area = next.area;
    cur.read_pos = next.read_pos;
    cur.text_end = next.text_end;
    return;
  }
  --stack.stack_depth;
  if (stack.stack_depth == 0) return;
  cur = stack.saved[stack.stack_depth];
  if (stack.comma_as_bracket && cur.read_pos > 0 && byte_at(cur, cur.read_pos - 1) == ',') {
    --cur.read_pos;
  } else {
    stack.comma_as_bracket = false;
  }
}

namespace {

// The next token the long way: the end of a text, a parameter, a macro, a section name or a
// module number. -1 when a text was entered or left and reading goes on.
int next_token_at_text_change(ProgramGenerator& g) {
  OutputStack& stack = g.stack;
  if (stack.stack_depth == 0) return 0;
  OutputState& cur = stack.current;
  if (cur.read_pos >= cur.text_end) {
    // The end of a text: a module's code ends here when it began with a module token.
    stack.current_value = -cur.module_number;
    pop_text(g);
    return stack.current_value == 0 ? -1 : tk_module_number;
  }
  int b = byte_at(cur, cur.read_pos++);
  if (stack.comma_as_bracket) {
    stack.comma_as_bracket = false;
    b = '[';
  }
  if (b < 128) {
    if (b == tk_param) {
      push_text(g, g.names.name_count - 1);  // the newest argument
      return -1;
    }
    return b;
  }
  const int v = (b - 128) * 256 + byte_at(cur, cur.read_pos++);
  if (v < kSectionToken - kIdentifierToken) {
    const int p = v;
    switch (g.names.name_kind[p]) {
      case kKindIdentifier:
        // The first delivery marks the name as met in the output; from now on its value word
        // links the lists of the Turbo Pascal output.
        if (g.names.name_link[p] == 0) {
          g.names.name_link[p] = 1;
          g.names.name_value[p] = 0;
        }
        stack.current_value = p;
        return tk_identifier;
      case kKindNumeric:
        stack.current_value = g.names.name_value[p] - kValueBias;
        return tk_number;
      case kKindSimple:
        push_text(g, p);
        return -1;
      case kKindParen:
      case kKindBracket:
        read_macro_argument(g, p);
        return -1;
      default:
        g.front_end.cannot_happen("output");
        return -1;
    }
  }
  if (v < kModuleToken - kIdentifierToken) {
    const int p = v - (kSectionToken - kIdentifierToken);
    if (g.names.name_value[p] != 0) {
      push_text(g, p);
    } else if (p != 0) {
      g.report(not_present_message(g, p));
    }
    return -1;
  }
  stack.current_value = v - (kModuleToken - kIdentifierToken);
  cur.module_number = stack.current_value;
  return tk_module_number;
}

}  // namespace

int next_output_token(ProgramGenerator& g) {
  OutputStack& stack = g.stack;
  OutputState& cur = stack.current;
  for (;;) {
    int result = -1;
    // Most tokens are a character, or an identifier already met, in the text being read.
    if (stack.stack_depth != 0 && cur.read_pos < cur.text_end && !stack.comma_as_bracket) {
      const uint8_t* const area = cur.area;
      const int b = area[cur.read_pos];
      if (b < 128) {
        if (b != tk_param) {
          ++cur.read_pos;
          result = b;
        }
      } else if (b < kSectionToken / 256 && cur.read_pos + 1 < cur.text_end) {
        const int p = (b - 128) * 256 + area[cur.read_pos + 1];
        if (g.names.name_kind[p] == kKindIdentifier && g.names.name_link[p] != 0) {
          cur.read_pos += 2;
          stack.current_value = p;
          result = tk_identifier;
        }
      }
    }
    if (result < 0) {
      result = next_token_at_text_change(g);
      if (result < 0) continue;
    }
    if (passes_tracker(g.tracker, result, stack.current_value) ||
        track_output_token(g, result, stack.current_value)) {
      return result;
    }
  }
}

void skip_passing_tokens(ProgramGenerator& g) {
  OutputStack& stack = g.stack;
  NameTable& names = g.names;
  if (!tracker_passes_characters(g.tracker)) return;
  const uint16_t* const kinds = names.name_kind.data();
  const uint16_t* const states = names.name_link.data();
  while (stack.stack_depth != 0 && !stack.comma_as_bracket) {
    OutputState& cur = stack.current;
    const uint8_t* const area = cur.area;
    int pos = cur.read_pos;
    const int end = cur.text_end;
    while (pos < end) {
      const unsigned b = area[pos];
      // Bytes 1 .. 127 are characters and one-byte tokens.
      if (b - 1 < 127u) {
        ++pos;
        continue;
      }
      // An identifier that is no keyword, already met, and not of an ended part.
      if (b < 128 || b >= kSectionToken / 256 || pos + 1 >= end) break;
      const int p = static_cast<int>(b - 128) * 256 + area[pos + 1];
      if (p <= kWordVar || kinds[p] != kKindIdentifier || states[p] == kStateUnseen ||
          states[p] >= kStateNotUsedLater) {
        break;
      }
      pos += 2;
    }
    cur.read_pos = static_cast<uint16_t>(pos);

    // What next_output_token does with the token that stopped the run, where the pass would
    // drop what it gives: the end of a text (but not of the last one, which ends the output),
    // a parameter, a numeric or simple macro, a section name with a text, a module number.
    if (pos >= end) {
      if (stack.stack_depth == 1) return;
      stack.current_value = -cur.module_number;
      pop_text(g);
      continue;
    }
    const int b = area[pos];
    if (b == tk_param) {
      ++cur.read_pos;
      push_text(g, names.name_count - 1);
      continue;
    }
    if (b < 128 || pos + 1 >= end) return;
    const int v = (b - 128) * 256 + area[pos + 1];
    if (v < kSectionToken - kIdentifierToken) {
      if (kinds[v] == kKindNumeric) {
        cur.read_pos += 2;
        stack.current_value = names.name_value[v] - kValueBias;
      } else if (kinds[v] == kKindSimple) {
        cur.read_pos += 2;
        push_text(g, v);
      } else {
        return;  // an identifier to examine, or a macro with an argument
      }
    } else if (v < kModuleToken - kIdentifierToken) {
      const int p = v - (kSectionToken - kIdentifierToken);
      if (names.name_value[p] == 0) return;
      cur.read_pos += 2;
      push_text(g, p);
    } else {
      cur.read_pos += 2;
      stack.current_value = v - (kModuleToken - kIdentifierToken);
      cur.module_number = stack.current_value;
    }
  }
}

}  // namespace zuv::progen
