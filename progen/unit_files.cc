/*
 * Writes the frames of units and moves the output between the main file, X.pas and X.tpi through
 * the routing flags in g.files. At TP_unit, TP_body or TP_main, end_unit_declarations comes first.
 * It closes the interface file and may start the body. switch_unit then ends the open unit with
 * "end." and either returns to the main file or opens the unit named next. turbo.body_started is
 * shared by all of these and says whether routing words are still allowed. finish_unit closes a
 * unit left open when the output ends.
 */
#include "progen/unit_files.h"

#include "progen/analysis.h"
#include "progen/auto_file.h"
#include "progen/conditional_parts.h"
#include "progen/directives.h"
#include "progen/output_keywords.h"
#include "progen/output_line.h"
#include "progen/output_pieces.h"
#include "progen/program_generator.h"
#include "progen/uses_list.h"

namespace zuv::progen {

namespace {

// The flush puts "end." into the unit file before its callers close it.
void write_unit_end(ProgramGenerator& g) {
  put_identifier(g, kWordEnd);
  put_piece(g, kPieceChar, '.');
  flush_all(g);
}

// Opens X.pas and X.tpi and writes their frames: "unit X;", "{$I X.tpi}" and
// "implementation" into the one, "interface" and the uses list into the other, which then
// receives the lines.
void start_unit(ProgramGenerator& g, int x) {
  OutputFiles& f = g.files;
  open_named_output(g, f.unit_file, f.unit_name, x, ".pas");
  open_named_output(g, f.interface_file, f.interface_name, x, ".tpi");
  g.terminal.start_line();
  g.terminal.print(" Unit ");
  print_name(g, x);

  // The frame lines go only to X.pas. After the flush, to_interface sends the following lines to
  // X.tpi.
  f.to_main = true;
  f.to_interface = false;
  f.to_auto = false;
  put_identifier(g, kWordUnit);
  write_raw_name(g, x);
  put_piece(g, kPieceChar, ';');
  write_include(g, x, "tpi");
  put_identifier(g, kWordImplementation);
  flush_all(g);
  f.to_main = false;
  f.to_interface = true;
  put_identifier(g, kWordInterface);
  // The list is not cleared, so each later unit's interface also names this unit.
  write_uses(g, false);
  reopen_conditionals(g);
  g.turbo.auto_mode = true;

  // A name that is not in the Seen state is reported, but the unit's files are still opened.
  if (name_state(g.names, x) != kStateSeen) {
    g.report("! Invalid unit/uses identifier");
  } else {
    append_to_uses_list(g, x);
  }
}

}  // namespace

bool end_unit_declarations(ProgramGenerator& g, int word, bool main_begin) {
  OutputFiles& f = g.files;
  TurboPascalState& tp = g.turbo;
  if (f.unit_open()) {
    // The remaining declarations go to the implementation, because the interface file is closed.
    set_route(g, true, false);
    tp.auto_mode = false;
    f.interface_file.close();
  }
  const bool body = word == kWordTpBody || main_begin;
  if (body) {
    // The source's "begin" or "asm" becomes this "begin".
    put_identifier(g, kWordBegin);
    tp.body_started = true;
  }
  // The gathered assignments must follow a "begin", so one is written here if none has been
  // written yet.
  if (f.auto_file_open) {
    if (!tp.body_started) {
      put_identifier(g, kWordBegin);
      tp.body_started = true;
    }
    flush_all(g);
    copy_auto_file(g);
  }
  // Set even for TP_unit and TP_main, so that a later TP_auto, TP_imp or TP_int is reported as
  // illegal.
  tp.body_started = true;
  return body;
}

void switch_unit(ProgramGenerator& g, int word) {
  OutputFiles& f = g.files;
  TurboPascalState& tp = g.turbo;
  // The open conditional parts end in the file that the text leaves.
  close_conditionals(g);
  if (f.unit_open()) {
    write_unit_end(g);
    f.unit_file.close();
    tp.body_started = false;
    // TP_main reads no name. Output goes back to the main file, and the conditionals are reopened
    // there.
    if (word == kWordTpMain) {
      g.terminal.start_line();
      g.terminal.print(" Main");
      reopen_conditionals(g);
      return;
    }
  }
  flush_all(g);
  // With no name after the word, no file is opened and the conditionals are reopened in the file
  // already in use.
  if (!expect_identifier(g)) {
    reopen_conditionals(g);
    return;
  }
  start_unit(g, g.stack.current_value);
}

void finish_unit(ProgramGenerator& g) {
  OutputFiles& f = g.files;
  if (!f.unit_open()) return;
  if (!g.turbo.body_started) end_unit_declarations(g, kWordTpMain, false);
  // A program text that has reached kStructComplete has written its own "end." already.
  if (g.tracker.structure_state != kStructComplete) write_unit_end(g);
  flush_all(g);
  f.unit_file.close();
}

}  // namespace zuv::progen
