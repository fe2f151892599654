// The TeX output buffer: everything ZUVPRESS writes into its TeX file passes through tex_line,
// a character or a run of characters at a time. A full buffer is broken at its last blank or before
// its last control sequence (the written line then ends with "%"), so that no line is longer than
// 80 characters and no break changes the meaning of the text; a remainder that follows a TeX
// comment is made a comment too.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text_file.h"

namespace zuv::docgen {

class DocumentGenerator;

inline constexpr int kTexLineWidth = 80;

struct TexOutput {
  TexOutput() { tex_line[0] = '\\'; }

  // Positions 1 .. tex_line_fill are in use. Position 0 holds a backslash for good, so that a
  // backslash at position 1 is never taken for a break point.
  std::array<uint8_t, kTexLineWidth + 1> tex_line{};
  int tex_line_fill = 0;
  // The number of the output line being filled.
  int tex_lines_written = 1;
  TextOutput file;
};

// Creates the TeX file, output_dir + job_name + ".tex", and starts its first line
// "\input zuvmac". A file that cannot be created stops the run with exit code 4.
void open_tex_file(DocumentGenerator& g);

// Stores c at a position of tex_line (1 .. 80); any other position is a fault of the caller
// and stops the run with "This can't happen".
void store_tex_char(DocumentGenerator& g, int position, uint8_t c);

// Appends c, breaking a full buffer first. Every character of the TeX file passes here, so the
// step is inline; it is defined after DocumentGenerator (document_generator.h), whose buffer it
// fills.
inline void put_char(DocumentGenerator& g, uint8_t c);
// The rest of put_char, out of line: a full buffer is broken first, and a fill that leaves no
// position for c stops the run as store_tex_char does.
void put_char_at_limit(DocumentGenerator& g, uint8_t c);
// Appends the characters of chars, exactly as put_char of each one would, but copies them in
// runs that fit the line. Inline, defined with put_char: most runs fit the line as it is.
inline void put_chars(DocumentGenerator& g, std::span<const uint8_t> chars);
// The rest of put_chars, out of line: runs that fill the line and go on on the next.
void put_chars_across_lines(DocumentGenerator& g, std::span<const uint8_t> chars);
// Appends TeX text: as put_chars, except that a blank or tab that would begin an output line is
// dropped (output lines do not start with blanks).
void put_tex_text(DocumentGenerator& g, std::span<const uint8_t> chars);
// Appends each character of text.
inline void put_text(DocumentGenerator& g, std::string_view text);

// Writes positions 1 .. b as a line (trailing blanks dropped unless add_percent, which ends the
// line with "%") and keeps the rest as the start of the next line. With carry_over, a rest
// that follows a TeX comment on the written line begins with "%".
void flush_tex_line(DocumentGenerator& g, int b, bool add_percent, bool carry_over);

// Ends the current output line. An empty buffer writes an empty line only when the current
// input line is empty (blanks and tabs only).
void finish_tex_line(DocumentGenerator& g);

// Makes room in a full buffer: breaks it at its last break point, or, when it has none (or
// none that gains room), writes 79 characters and "%" with a warning and carries the last one.
void break_tex_line(DocumentGenerator& g);

// Appends the number m, then "\*" when module m is changed.
void put_module_number(DocumentGenerator& g, int m);

// Appends "{", the characters of name p with a backslash before each "_", and "}".
void put_name(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
