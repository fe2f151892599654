// Reading a section name after "@<": runs of blanks collapse to one, a name keeps at most 399
// characters, and a name ending in "..." is an abbreviation looked up as a prefix.
#include <algorithm>
#include <string>

#include "docgen/document_generator.h"
#include "docgen/scanner.h"
#include "terminal/char_maps.h"

namespace zuv::docgen {

namespace {

// A name of this many characters or more has been cut (or nearly so): the warning is given.
constexpr int kTooLongSectionName = kLongestSectionName - 1;
// Characters of a too-long name that its warning shows.
constexpr int kShownCharacters = 25;

// Stores d at the next position of section_text. Positions stop advancing at the last one, so
// further characters replace it; a blank or tab after a blank is dropped.
void store_section_char(SectionText& text, int& k, uint8_t d) {
  if (k < kLongestSectionName) ++k;
  if (d == ' ' || d == '\t') {
    d = ' ';
    if (text[k - 1] == ' ') --k;
  }
  text[k] = d;
}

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
      int pos = fe.scan_pos;
      // While the name cannot reach its last position, each character goes in after the last
      // one stored, a blank only after another character; store_section_char does the rest.
      const int stop = pos + std::min(end + 1 - pos, kLongestSectionName - k);
      uint8_t* last = text.data() + k;
      for (; pos < stop; ++pos) {
        const uint8_t d = buf[pos];
        if (d == '@') break;
        if (d == ' ' || d == '\t') {
          if (*last != ' ') *++last = ' ';
        } else {
          *++last = d;
        }
      }
      k = static_cast<int>(last - text.data());
      while (pos <= end && buf[pos] != '@') store_section_char(text, k, buf[pos++]);
      fe.scan_pos = pos;
      if (pos > end) continue;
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
