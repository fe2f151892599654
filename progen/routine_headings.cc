#include "progen/routine_headings.h"

#include "progen/analysis.h"
#include "progen/auto_file.h"
#include "progen/conditional_parts.h"
#include "progen/directives.h"
#include "progen/output_keywords.h"
#include "progen/output_line.h"
#include "progen/output_pieces.h"
#include "progen/output_stack.h"
#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

// The distance between the states of a routine used after its part and the states 7 .. 13.
constexpr int kUsedLaterShift = kStateUsedLater - kStateDefined;
// After the shift: a "forward" routine whose part ended before its body, now being defined;
// one whose body comes after its part, now being declared.
constexpr int kDefinedAfterItsPart = kStateForwardOpen - kUsedLaterShift;
constexpr int kDeclaredBeforeItsBody = kDefinedAfterItsPart + 1;

// "a_X" for name p: the pointer variable of a routine called through it.
void write_pointer_name(ProgramGenerator& g, int p) {
  put_text(g, kPieceWord, "a_");
  g.output.out_mode = kOutGlue;
  write_raw_name(g, p);
}

// "a_X:=@X;" goes to the temporary file, which the next body's "begin" takes in. Inside a unit
// the lines stay routed to the temporary file until the heading's own route is set.
void record_pointer_call(ProgramGenerator& g, int p) {
  OutputFiles& f = g.files;
  create_auto_file(g);
  close_conditionals(g);
  flush_all(g);
  f.to_auto = true;
  reopen_conditionals(g);
  write_pointer_name(g, p);
  put_piece(g, kPieceChar, ':');
  put_piece(g, kPieceChar, '=');
  put_piece(g, kPieceChar, '@');
  put_identifier(g, p);
  put_piece(g, kPieceChar, ';');
  name_state(g.names, p) = kStatePlainRoutine;
  if (!f.unit_open()) {
    close_conditionals(g);
    flush_all(g);
    f.to_auto = false;
    reopen_conditionals(g);
  }
}

// Routes the heading of routine x of the open unit by its state.
void route_unit_routine(ProgramGenerator& g, int x) {
  uint16_t& state = name_state(g.names, x);
  if (state < kStateUsedLater) {
    set_route(g, true, false);  // private to the unit
    return;
  }
  state -= kUsedLaterShift;
  const int result = state;
  if (result == kDefinedAfterItsPart) record_pointer_call(g, x);
  set_route(g, result < kDeclaredBeforeItsBody, true);
  if (result == kDeclaredBeforeItsBody) {
    // The interface declares the pointer variable that the defining part will fill.
    g.turbo.stub_name = x;
    put_identifier(g, kWordVar);
    write_pointer_name(g, x);
    put_piece(g, kPieceChar, ':');
    put_text(g, kPieceWord, "pointer");
    put_piece(g, kPieceChar, ';');
    state = kStateForwardOpen;
  }
}

// "Inline($1EFF/a_X);": a call through the pointer variable of X.
void write_pointer_stub(ProgramGenerator& g, int x) {
  put_identifier(g, kWordInline);
  put_text(g, kPieceBreakable, "($1EFF/a_");
  g.output.out_mode = kOutGlue;
  write_raw_name(g, x);
  put_piece(g, kPieceChar, ')');
  put_piece(g, kPieceChar, ';');
}

bool in_unit(ProgramGenerator& g, int p, bool keyword, int& t) {
  OutputFiles& f = g.files;
  TurboPascalState& tp = g.turbo;
  const int state = g.tracker.structure_state;
  if (keyword) {
    tp.auto_mode = true;
    t = next_output_token(g);
    if (t != tk_identifier) {
      put_identifier(g, p);
      return true;
    }
    const int x = g.stack.current_value;
    route_unit_routine(g, x);
    put_identifier(g, p);
    put_identifier(g, x);
    return false;
  }
  if (p == kWordExternal && state == kStructExternal && (f.to_interface || !f.to_main)) {
    set_route(g, true, false);  // the directive and what follows: the implementation only
  } else if (((p == kWordForward && state == kStructForward) ||
              (p == kWordFar && state == kStructFar)) &&
             f.to_interface) {
    if (tp.stub_name != 0) {
      write_pointer_stub(g, tp.stub_name);
      tp.stub_name = 0;
    }
    set_route(g, false, false);  // the directive is dropped
  } else if (tp.auto_mode) {
    if (g.tracker.routine_level > 1) {
      set_route(g, true, false);
    } else if (state == kStructDeclarations) {
      set_route(g, false, true);
    }
  }
  put_identifier(g, p);
  return false;
}

bool in_main_program(ProgramGenerator& g, int p, bool keyword, int& t) {
  TurboPascalState& tp = g.turbo;
  if (keyword) {
    t = next_output_token(g);
    if (t != tk_identifier) {
      put_identifier(g, p);
      return true;
    }
    const int x = g.stack.current_value;
    if (name_state(g.names, x) == kStateForwardOpen) {
      // Declared "forward" in a unit: its address goes into the unit's pointer variable.
      record_pointer_call(g, x);
      tp.auto_mode = true;
      write_far_switch(g, true);
    }
    put_identifier(g, p);
    put_identifier(g, x);
    return false;
  }
  if (tp.auto_mode && g.tracker.structure_state != kStructRoutineHeading) {
    tp.auto_mode = false;
    write_far_switch(g, false);
  }
  put_identifier(g, p);
  return false;
}

}  // namespace

bool write_routine_or_identifier(ProgramGenerator& g, int p, int& t) {
  if (g.turbo.body_started) {
    put_identifier(g, p);
    return false;
  }
  const int state = g.tracker.structure_state;
  const bool keyword = p >= kWordFunction && p <= kWordDestructor &&
                       state >= kStructRoutineKeyword && state < kStructRoutineName;
  return g.files.unit_open() ? in_unit(g, p, keyword, t) : in_main_program(g, p, keyword, t);
}

}  // namespace zuv::progen
