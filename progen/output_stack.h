// The expanded program as one stream of tokens: a stack of the texts being read, in which
// every macro, every macro argument and every section name is replaced by its text as it is
// met. The analysis pass and the writer both pull their tokens from next_output_token.
#pragma once

#include <array>
#include <cstdint>

namespace zuv::progen {

class ProgramGenerator;

// Saved levels of the stack: 1 .. 49; a push at depth 50 is refused ("stack").
inline constexpr int kStackLevels = 50;

// The text being read at one level.
struct OutputState {
  uint16_t text_end = 0;          // position in the text's area just after its last token
  uint16_t read_pos = 0;          // position of the next token
  int expanding_name = 0;         // the name whose text this is; 0 for the unnamed chain
  int text_number = 0;            // its area is text_number mod 4
  const uint8_t* area = nullptr;  // that area's bytes
  int module_number = 0;          // the module whose code is read; 0 before its module token
};

struct OutputStack {
  OutputState current;
  std::array<OutputState, kStackLevels> saved{};
  // Active levels: 1 while the unnamed chain is read, 0 when the output is finished.
  int stack_depth = 0;
  // The value of the last tk_identifier (a name), tk_number (a value) or tk_module_number (a
  // module, negative at the end of its code).
  int32_t current_value = 0;
  // A bracket macro's argument ended at a comma: after the macro's text that comma is read
  // as "[", so that a[i,j] means a[i][j].
  bool comma_as_bracket = false;
};

// Sets the stack up for reading the program from its first unnamed text, with no output
// comment open, and the structure tracker for a pass from the start.
void start_output(ProgramGenerator& g);

// Starts reading the text of name p (a macro, an argument or a section name) at a new level.
void push_text(ProgramGenerator& g, int p);

// The current text is exhausted: continues with the next text of its chain, or returns to the
// saved level. A parameter macro's argument is discarded when its text ends.
void pop_text(ProgramGenerator& g);

// The next token of the expanded program: 0 when the output is finished, a character or
// one-byte token below 128, or tk_identifier, tk_number, tk_module_number with current_value.
// Every result is shown to the structure tracker first, which may reject it.
int next_output_token(ProgramGenerator& g);

// For the analysis pass: passes at once over the tokens of the current text that it would
// drop one by one while the structure tracker lets them pass: characters, and identifiers
// that are no keyword, have been met before and belong to no ended part (the pass changes
// nothing for them).
void skip_passing_tokens(ProgramGenerator& g);

// Reads the argument of parameter macro p (its name has just been read), makes it a
// temporary name with a temporary text, and pushes p's text.
void read_macro_argument(ProgramGenerator& g, int p);

}  // namespace zuv::progen
