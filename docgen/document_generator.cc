/*
 * Implements DocumentGenerator's out-of-line members: the constructor that wires the front end,
 * typesetting state and change marks to one another and to the generator as hooks, the slow path
 * of line_ready, and the hooks that flush, report on and close the TeX output.
 */
#include "docgen/document_generator.h"

#include "docgen/reserved_words.h"

namespace zuv::docgen {

// line_buffer reaches position 1,405: phase two copies Pascal text out of section names into
// the positions above the input lines.
const ProgramIdentity kPressIdentity{"Usage:  ZUVPRESS [@w <pch> [<out>]]", "w", 1406};

// Members are built in the order the class declares them, so front_end exists before typeset and
// change_marks take it, and module_changed, 2,001 flags for modules 0 .. 2,000, exists before
// change_marks takes it.
DocumentGenerator::DocumentGenerator(Terminal& terminal, SearchUnit& search,
                                     std::vector<std::string> params)
    : terminal(terminal),
      search(search),
      front_end(terminal, search, *this, kPressIdentity, std::move(params)),
      typeset(front_end),
      module_changed(kModuleLimit + 1, 0),
      change_marks(front_end, module_changed) {
  enter_reserved_words(*this);
}

bool DocumentGenerator::next_line_or_copy_end() {
  // Within a copy no line is read: with the copy starting at 1,200 and its bar at line_end 1,210,
  // scan_pos 1,211 gives false.
  if (copy_start > 0) return front_end.scan_pos >= copy_start && front_end.scan_pos <= line_end();
  if (front_end.scan_pos <= line_end()) return true;
  if (front_end.input_done) return false;
  front_end.next_input_line();
  // The line just taken may be the end of the input, so input_done is tested again after it.
  return !front_end.input_done;
}

void DocumentGenerator::leave_ended_text() {
  front_end.scan_pos = copy_start > 0 ? line_end() + 1 : 1;
}

void DocumentGenerator::change_line_matched(int lower_level, int change_level) {
  (void)change_level;
  // Only the lower level is passed on to the change marks; change_level is not used.
  change_marks.change_line_matched(lower_level);
}

void DocumentGenerator::flush_output_files() {
  if (tex.file.is_open()) tex.file.flush();
}

void DocumentGenerator::own_statistics() {
  terminal.start_line();
  terminal.print_number(names.name_count);
  terminal.print(" names, ");
  terminal.print_number(xrefs.xref_count);
  terminal.print(" cross references, ");
  terminal.print_number(names.bank_fill[0]);
  terminal.print("+");
  terminal.print_number(names.bank_fill[1]);
  terminal.print(" bytes;");
  terminal.end_line();
  const TypesetState& s = typeset;
  terminal.print("parsing required ");
  terminal.print_number(s.scrap_peak);
  terminal.print(" scraps, ");
  terminal.print_number(s.text_peak);
  terminal.print(" texts, ");
  terminal.print_number(s.token_peak);
  terminal.print(" tokens, ");
  terminal.print_number(s.stack_peak);
  terminal.print(" levels;");
  terminal.end_line();
  terminal.print("sorting required ");
  terminal.print_number(sort_stack_peak);
  terminal.print(" levels.");
  terminal.end_line();
}

void DocumentGenerator::close_output_files() {
  if (tex.file.is_open()) tex.file.close();
}

}  // namespace zuv::docgen
