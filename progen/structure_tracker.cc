/*
 * Follows the tokens as they are written and keeps a state for where they fall in the Pascal
 * program: heading, declarations, statements, main body, final "end" and ".". routine_level is the
 * depth of routines, with 1 for the program. nesting counts open parentheses, records, objects and
 * statement brackets. Through the again loop, a token can be read again in the state it led to.
 * The result is false only for TP_unit, TP_body or TP_main in a unit that began with "unit".
 */
#include "progen/structure_tracker.h"

#include "progen/output_keywords.h"
#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

void reset_tracker(StructureTracker& tracker) {
  tracker = StructureTracker{};
}

bool track_output_token(ProgramGenerator& g, int t, int32_t v) {
  StructureTracker& s = g.tracker;
  if (t == 0) {
    s.structure_state = kStructOutputEnded;
    return true;
  }
  const bool ident = t == tk_identifier;
  // In declarations and statements only words count; most tokens stop here.
  const int state = s.structure_state;
  if (!ident && (state == kStructDeclarations || state == kStructInterface ||
                 state == kStructObject || state == kStructStatements)) {
    return true;
  }
  // A keyword of the table: its number, else 0.
  const int word = ident && v >= 1 && v <= kWordEnd ? v : 0;
  if (s.explicit_unit && (word == kWordTpUnit || word == kWordTpBody || word == kWordTpMain)) {
    g.report("! Invalid TP_unit/body/main in explicit unit");
    return false;
  }

  for (bool again = true; again;) {
    again = false;
    int& state = s.structure_state;
    switch (state) {
      case kStructBeforeHeading:
        if (word == kWordUnit || word == kWordProgram) {
          s.routine_level = 1;
          s.nesting = 0;
          state = kStructProgramHeading;
          s.explicit_unit = word == kWordUnit;
        }
        break;
      // These states come from word - kWordProgram for the routine keywords. A name after the
      // keyword moves to the matching name state; without a name, the token is read again in
      // declarations.
      case 1:
      case 2:
      case 3:
      case 4:
        if (ident) {
          state += kStructRoutineName - kStructRoutineKeyword;
        } else {
          state = kStructDeclarations;
          again = true;
        }
        break;
      case 5:
      case 6:
      case 7:
      case 8:
      case kStructNear:
      case kStructFar:
        // In a name state, and in kStructNear or kStructFar, the token goes on to be read in the
        // heading.
        state = kStructRoutineHeading;
        again = true;
        break;
      case kStructRoutineHeading:
      case kStructProgramHeading:
      case kStructInline:
        // Parentheses are counted so that only a ';' outside them ends the heading. In "procedure
        // p(a: integer; b: char);", the first ';' comes at nesting 1.
        if (t == '(') {
          ++s.nesting;
        } else if (t == ')') {
          if (s.nesting > 0) --s.nesting;
        } else if (t == ';' && s.nesting == 0) {
          state = state == kStructRoutineHeading   ? kStructAfterHeading
                  : state == kStructProgramHeading ? kStructHeadingEnded
                                                   : kStructDeclarations;
        }
        break;
      case kStructAfterHeading:
        // The words from kWordForward to kWordInline map in order onto the states from
        // kStructForward on.
        if (word >= kWordForward && word <= kWordInline) {
          state = kStructForward + (word - kWordForward);
        } else {
          ++s.routine_level;  // a body follows
          state = kStructDeclarations;
          again = true;
        }
        break;
      case kStructHeadingEnded:
      case kStructForward:
      case kStructExternal:
        state = kStructDeclarations;
        again = true;
        break;
      case kStructDeclarations:
      case kStructInterface:
      case kStructObject:
        if (word == kWordInterface) {
          state = kStructInterface;
        } else if (word == kWordImplementation) {
          state = kStructDeclarations;
        } else if (word == kWordObject) {
          ++s.nesting;
          if (state == kStructDeclarations) state = kStructObject;
        } else if (word >= kWordFunction && word <= kWordDestructor) {
          // Only a routine keyword at the top of plain declarations starts a heading; in an
          // interface part, or inside an object or record, it is passed over.
          if (state == kStructDeclarations && s.nesting == 0) state = word - kWordProgram;
        } else if (word == kWordRecord) {
          ++s.nesting;
        } else if (word == kWordEnd) {
          // Trace for an explicit unit: at its last "end", nesting is 0 and routine_level is 1, so
          // the word is read again in statements. There nesting stays 0, routine_level drops to 0,
          // and the state becomes kStructFinalEnd.
          if (s.nesting > 0) {
            --s.nesting;
          } else if (s.explicit_unit && s.routine_level == 1) {
            // The "end" of an explicit unit's implementation part.
            state = kStructStatements;
            again = true;
            break;
          }
          if (s.nesting == 0 && state == kStructObject) state = kStructDeclarations;
        } else if (word == kWordBegin || word == kWordAsm) {
          s.nesting = 1;
          // At routine_level 1 this "begin" opens the main body; kStructMainBegin lasts only until
          // the next token.
          state = s.routine_level == 1 ? kStructMainBegin : kStructStatements;
        } else if (word == kWordTpBody) {
          // The initialisation part is written as a block that "begin" opens, so it is open
          // here as after "begin": the "end" of a compound statement, "case" or "asm" inside
          // it closes only that statement, not the program.
          s.nesting = 1;
          state = kStructStatements;
        }
        break;
      case kStructMainBegin:
        state = kStructStatements;
        again = true;
        break;
      case kStructStatements:
        if (word == kWordTpUnit || word == kWordTpMain) {
          // The unit ends, and with it the block of its initialisation part.
          s.nesting = 0;
          state = kStructDeclarations;
        } else if (word == kWordBegin || word == kWordAsm || word == kWordCase) {
          ++s.nesting;
        } else if (word == kWordEnd) {
          if (s.nesting > 0) --s.nesting;
          // This is a routine's outermost "end". Level 0 ends the program. Level 1 means a routine
          // of the program ended and its ';' is awaited. Deeper levels return to the enclosing
          // routine's declarations.
          if (s.nesting == 0) {
            --s.routine_level;
            state = s.routine_level == 0   ? kStructFinalEnd
                    : s.routine_level == 1 ? kStructRoutineEnded
                                           : kStructDeclarations;
          }
        }
        break;
      case kStructRoutineEnded:
        if (t == ';') state = kStructRoutineEndedSemi;
        break;
      case kStructRoutineEndedSemi:
        state = kStructDeclarations;
        again = true;
        break;
      case kStructFinalEnd:
        if (t == '.') state = kStructComplete;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace zuv::progen
