#include "progen/output_stack.h"

#include <algorithm>
#include <string>

#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

// The reading state of text t of name p, from its first token.
OutputState state_of_text(const TokenMemory& tokens, int p, int t) {
  OutputState state;
  state.expanding_name = p;
  state.text_number = t;
  state.read_pos = tokens.text_start[t];
  state.text_end = tokens.text_start[t + kTokenAreas];
  return state;
}

uint8_t byte_at(const ProgramGenerator& g, const OutputState& state, int pos) {
  return g.tokens.token_area[state.text_number % kTokenAreas][pos];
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
    cur.read_pos = next.read_pos;
    cur.text_end = next.text_end;
    return;
  }
  --stack.stack_depth;
  if (stack.stack_depth == 0) return;
  cur = stack.saved[stack.stack_depth];
  if (stack.comma_as_bracket && cur.read_pos > 0 && byte_at(g, cur, cur.read_pos - 1) == ',') {
    --cur.read_pos;
  } else {
    stack.comma_as_bracket = false;
  }
}

int next_output_token(ProgramGenerator& g) {
  OutputStack& stack = g.stack;
  for (;;) {
    int result;
    if (stack.stack_depth == 0) {
      result = 0;
    } else {
      OutputState& cur = stack.current;
      if (cur.read_pos >= cur.text_end) {
        // The end of a text: a module's code ends here when it began with a module token.
        stack.current_value = -cur.module_number;
        pop_text(g);
        if (stack.current_value == 0) continue;
        result = tk_module_number;
      } else {
        int b = byte_at(g, cur, cur.read_pos++);
        if (stack.comma_as_bracket) {
          stack.comma_as_bracket = false;
          b = '[';
        }
        if (b < 128) {
          if (b == tk_param) {
            push_text(g, g.names.name_count - 1);  // the newest argument
            continue;
          }
          result = b;
        } else {
          const int v = (b - 128) * 256 + byte_at(g, cur, cur.read_pos++);
          if (v < kSectionToken - kIdentifierToken) {
            const int p = v;
            switch (g.names.name_kind[p]) {
              case kKindIdentifier:
                // The first delivery marks the name as met in the output; from now on its
                // value word links the lists of the Turbo Pascal output.
                if (g.names.name_link[p] == 0) {
                  g.names.name_link[p] = 1;
                  g.names.name_value[p] = 0;
                }
                stack.current_value = p;
                result = tk_identifier;
                break;
              case kKindNumeric:
                stack.current_value = g.names.name_value[p] - kValueBias;
                result = tk_number;
                break;
              case kKindSimple:
                push_text(g, p);
                continue;
              case kKindParen:
              case kKindBracket:
                read_macro_argument(g, p);
                continue;
              default:
                g.front_end.cannot_happen("output");
            }
          } else if (v < kModuleToken - kIdentifierToken) {
            const int p = v - (kSectionToken - kIdentifierToken);
            if (g.names.name_value[p] != 0) {
              push_text(g, p);
            } else if (p != 0) {
              g.report(not_present_message(g, p));
            }
            continue;
          } else {
            stack.current_value = v - (kModuleToken - kIdentifierToken);
            cur.module_number = stack.current_value;
            result = tk_module_number;
          }
        }
      }
    }
    if (track_output_token(g, result, stack.current_value)) return result;
  }
}

}  // namespace zuv::progen
