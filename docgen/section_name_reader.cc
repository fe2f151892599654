// Reading a section name after "@<": runs of blanks collapse to one, a name keeps at most 399
// characters, and a name ending in "..." is an abbreviation looked up as a prefix.
#include <string>

#include "docgen/document_generator.h"
#include "docgen/scanner.h"
#include "names/section_tree.h"
#include "terminal/char_maps.h"

namespace zuv::docgen {

namespace {

// A name of this many characters or more has been cut (or nearly so): the warning is given.
constexpr int kTooLongSectionName = kLongestSectionName - 1;
// Characters of a too-long name that its warning shows.
constexpr int kShownCharacters = 25;

}  // namespace

void read_section_name(DocumentGenerator& g) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  ScannerState& s = g.scanner;
  SectionText& text = s.section_text;
  int k = 0;
  for (;;) {
    if (!g.line_ready()) {
      g.report("! Input ended in section name");
      g.leave_ended_text();
      break;
    }
    // The characters up to the next "@" or the end of the line go in as one run: what made
    // the line ready holds for the rest of it.
    {
      const int end = g.line_end();
      fe.scan_pos = store_section_run(text, k, buf.data(), fe.scan_pos, end);
      if (fe.scan_pos > end) continue;
    }
    uint8_t d = buf[fe.scan_pos];
    if (d == '@') {
      const uint8_t next = buf[fe.scan_pos + 1];
      if (next == '>') {
        fe.scan_pos += 2;
        break;
      }
      if (next == ' ' || next == '\t' || next == '*') {
        g.report("! Section name didn't end");
        break;  // the module start is read next
      }
      // "@" and the character after it are both kept. The "@" is counted without the limit;
      // the last position of section_text is never passed.
      if (k < kSectionTextSize - 1) ++k;
      text[k] = '@';
      ++fe.scan_pos;
      d = next;
    }
    ++fe.scan_pos;
    store_section_char(text, k, d);
  }

  if (k >= kTooLongSectionName) {
    std::string message = "! Section name too long: ";
    for (int j = 1; j <= kShownCharacters; ++j) message += static_cast<char>(char_out_map[text[j]]);
    message += "...";
    g.warn(message);
  }
  if (text[k] == ' ' && k > 0) --k;
  if (k > 3 && text[k] == '.' && text[k - 1] == '.' && text[k - 2] == '.') {
    s.current_section = look_up_prefix(g.names, text, k - 3, fe);
  } else {
    s.current_section = look_up_section(g.names, g.names.name_xref, text, k, fe);
  }
  g.xrefs.pending_definition = 0;
}

}  // namespace zuv::docgen
