#include "progen/directives.h"

#include <string>

#include "progen/output_files.h"
#include "progen/output_line.h"
#include "progen/output_pieces.h"
#include "progen/program_generator.h"

namespace zuv::progen {

namespace {

// A directive: its opening text as a piece that may begin a line, then "}".
void write_directive(ProgramGenerator& g, std::string_view text) {
  put_text(g, kPieceBreakable, text);
  put_piece(g, kPieceChar, '}');
}

}  // namespace

void write_raw_name(ProgramGenerator& g, int p) {
  int n = 0;
  for (uint8_t c : g.names.characters(p)) {
    if (n + 1 == kPieceSize) break;
    g.output.out_piece[++n] = c;
  }
  put_piece(g, kPieceWord, n);
}

void write_include(ProgramGenerator& g, int p, std::string_view extension) {
  flush_all(g);
  put_text(g, kPieceBreakable, "{$I ");
  // The file's own name: on the host a longer name would not find the file.
  put_text(g, kPieceWord, included_file_base(g, p));
  put_piece(g, kPieceChar, '.');
  put_text(g, kPieceWord, extension);
  put_piece(g, kPieceChar, '}');
  flush_all(g);
}

void write_ifdef(ProgramGenerator& g, int p) {
  put_text(g, kPieceBreakable, "{$ifdef ");
  g.output.out_mode = kOutGlue;
  write_raw_name(g, p);
  put_piece(g, kPieceChar, '}');
}

void write_else(ProgramGenerator& g) {
  write_directive(g, "{$else");
}

void write_endif(ProgramGenerator& g) {
  write_directive(g, "{$endif");
}

void write_far_switch(ProgramGenerator& g, bool on) {
  write_directive(g, on ? "{$F+" : "{$F-");
}

}  // namespace zuv::progen
