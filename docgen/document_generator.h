// ZUVPRESS's state for one run: the front end it reads through (twice, once per reading
// phase), the name table with the cross references, the scanner, the state of the phases, the
// TeX output buffer and the memory of the typesetting. One DocumentGenerator is made per run;
// every phase works on its tables, so a test can run a phase on fresh state in-process. It is
// also the front end's hooks object: it marks changed modules, suppresses located messages
// during phase one and shows a "|" after an echoed line.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "docgen/name_table.h"
#include "docgen/scanner.h"
#include "docgen/tex_output.h"
#include "docgen/xref_store.h"
#include "frontend/change_marks.h"
#include "frontend/front_end.h"
#include "typeset/state.h"

namespace zuv::docgen {

// Modules are numbered 1 .. 1,999; module_changed has a flag for 0 .. 2,000.
inline constexpr int kModuleLimit = 2000;

extern const ProgramIdentity kPressIdentity;

class DocumentGenerator : public FrontEndHooks {
 public:
  // Sets up the start state of a run: the front end initialised, empty tables, and the
  // reserved words entered as names 1 .. 47.
  DocumentGenerator(Terminal& terminal, SearchUnit& search, std::vector<std::string> params);
  DocumentGenerator(const DocumentGenerator&) = delete;
  DocumentGenerator& operator=(const DocumentGenerator&) = delete;

  // An error with the location, unless phase one is running.
  void report(std::string_view message) { front_end.report_suppressible(message); }
  // A warning on a new line, without location.
  void warn(std::string_view message) { front_end.warn(message); }

  // The end of the current line: the position of the blank that follows it.
  int line_end() const { return front_end.input_stack[front_end.current_level].line_end; }
  // Takes the next line when scanning has passed the end of the current one. False when the
  // input has ended. While the copy of a section name's Pascal text is scanned, the copy and
  // its closing bar are all there is: false once scanning has left them, and no line is taken.
  bool line_ready() {
    // Most calls find the current line unfinished; the rest take the long way.
    if (copy_start == 0 && front_end.scan_pos <= line_end()) return true;
    return next_line_or_copy_end();
  }
  // Leaves scanning after the end of the text, where the next reader finds nothing more: just
  // past the closing bar of a copy being scanned, otherwise at position 1 as the end of the
  // input leaves it.
  void leave_ended_text();
  // The rest of line_ready: within a copy, whether scanning is still on it; otherwise the next
  // line when the current one is used up.
  bool next_line_or_copy_end();

  // Hooks of the front end.
  void begin_change() override { change_marks.begin_change(); }
  void change_line_matched(int lower_level, int change_level) override;
  void replacement_line_read() override { change_marks.replacement_line_read(); }
  void replacement_line_delivered() override { change_marks.replacement_line_delivered(); }
  bool located_messages_suppressed() override { return in_phase_one; }
  bool echo_shows_bar() override { return true; }
  void flush_output_files() override;
  void own_statistics() override;
  void close_output_files() override;

  Terminal& terminal;
  SearchUnit& search;
  FrontEnd front_end;
  NameTable names;
  XrefStore xrefs;
  ScannerState scanner;
  TexOutput tex;
  // The token memory, texts and scraps of phase two's typesetting.
  TypesetState typeset;

  // One flag per module: 1 when a change file or patch changed it. The module being read is
  // the front end's current_module.
  std::vector<uint8_t> module_changed;
  bool some_module_changed = false;
  // The code that ended the last reading step.
  int current_code = 0;
  // While the Pascal text of a section name is typeset: the first position of its copy in
  // line_buffer (the current line's line_end is borrowed meanwhile and stands on the copy's
  // closing bar); 0 otherwise.
  int copy_start = 0;
  // Set during phase one: located messages are neither printed nor counted.
  bool in_phase_one = false;
  bool in_phase_three = false;
  // The cross-reference entry from which the next module list starts; the writers of module
  // lists leave it on the first entry they did not list.
  int current_xref = 0;
  // The largest height the sort stack of the index reached.
  int sort_stack_peak = 0;
  ChangeMarks change_marks;
};

inline void put_char(DocumentGenerator& g, uint8_t c) {
  TexOutput& t = g.tex;
  const int fill = t.tex_line_fill;
  // A fill of 0 .. 79 leaves position fill + 1 free; every other fill takes the long way.
  if (static_cast<unsigned>(fill) < static_cast<unsigned>(kTexLineWidth)) {
    t.tex_line[static_cast<size_t>(fill) + 1] = c;
    t.tex_line_fill = fill + 1;
  } else {
    put_char_at_limit(g, c);
  }
}

inline void put_chars(DocumentGenerator& g, std::span<const uint8_t> chars) {
  TexOutput& t = g.tex;
  const int fill = t.tex_line_fill;
  // A run that ends at position 80 at the latest goes in as it is; a full line is broken only
  // when a further character comes.
  if (fill >= 0 && static_cast<size_t>(fill) + chars.size() <= kTexLineWidth) {
    if (!chars.empty()) std::memcpy(t.tex_line.data() + fill + 1, chars.data(), chars.size());
    t.tex_line_fill = fill + static_cast<int>(chars.size());
  } else {
    put_chars_across_lines(g, chars);
  }
}

inline void put_text(DocumentGenerator& g, std::string_view text) {
  put_chars(g, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace zuv::docgen
