// The Pascal text of a section name is typeset from a copy behind the current line. Whatever
// the name holds, the typesetting stays inside the copy: it never takes an input line, and the
// current line, its end and the scan position are as they were afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "docgen/write_translation.h"
#include "tex_fixture.h"

namespace zuv::docgen::testing {
namespace {

// The lines of the terminal output that begin with "! ".
std::vector<std::string> message_lines(const std::string& out) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < out.size()) {
    size_t end = out.find('\n', pos);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(pos, end - pos);
    if (line.rfind("! ", 0) == 0) lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

TEST(SectionNameOutput, PascalTextIsTypesetFromItsCopyAlone) {
  struct Case {
    std::string name;
    std::string written;  // the TeX text of the name
    std::vector<std::string> messages;
  };
  const std::string didnt_end = "! Pascal text in section name didn't end:";
  const std::string at_line = ". (zuv file prog.zuv l.1)";
  const std::string missing_bar = "! Missing \"|\" after Pascal text" + at_line;
  const std::vector<Case> cases = {
      {"Set |x| to zero", "\\X0:Set \\|x to zero\\X", {}},
      // A section name in the copy ends with the copy, as a name ends with the input.
      {"A |x@<B",
       "\\X0:A \\|x\\X",
       {didnt_end, "! Input ended in section name" + at_line, missing_bar}},
      // A verbatim string takes the closing bar with it.
      {"A |x@=y",
       "\\X0:A \\|x\\={y|}\\X",
       {didnt_end, "! Verbatim string didn't end" + at_line, missing_bar}},
      // A final lone "@" takes the closing bar as "@|".
      {"A |x@", "\\X0:A \\|x\\X", {didnt_end, missing_bar}},
      // A string or control text ends at the end of the copy; the closing bar still ends the
      // Pascal text.
      {"A |'x", "\\X0:A \\.{\\'x}\\X", {didnt_end, "! String constant didn't end" + at_line}},
      {"A |x@^y", "\\X0:A \\|x\\X", {didnt_end, "! Control text didn't end" + at_line}},
  };
  for (const Case& c : cases) {
    TexRun tex("@ first line\nsecond line\n");
    DocumentGenerator& g = tex.g();
    FrontEnd& fe = g.front_end;
    fe.next_input_line();
    fe.scan_pos += 2;
    const int level = fe.current_level;
    const int line_number = fe.input_stack[level].line_number;
    const int line_start = fe.input_stack[level].line_start;
    const int line_end = fe.input_stack[level].line_end;
    const int scan_pos = fe.scan_pos;
    SectionText& text = g.scanner.section_text;
    std::copy(c.name.begin(), c.name.end(), text.begin() + 1);
    const int p =
        look_up_section(g.names, g.names.name_xref, text, static_cast<int>(c.name.size()), fe);

    EXPECT_EQ(tex.run.halt_code_of([&] { write_section_name(g, p); }), -1) << c.name;
    EXPECT_EQ(fe.current_level, level) << c.name;
    EXPECT_EQ(fe.input_stack[level].line_number, line_number) << c.name;
    EXPECT_EQ(fe.input_stack[level].line_start, line_start) << c.name;
    EXPECT_EQ(fe.input_stack[level].line_end, line_end) << c.name;
    EXPECT_EQ(fe.scan_pos, scan_pos) << c.name;
    EXPECT_EQ(g.copy_start, 0) << c.name;
    EXPECT_EQ(message_lines(tex.run.messages()), c.messages) << c.name;
    EXPECT_EQ(tex.run.status(), c.messages.empty() ? 0 : 2) << c.name;
    // The next line of the input is still to come.
    fe.next_input_line();
    EXPECT_EQ(fe.current_line_text(), "second line") << c.name;
    EXPECT_EQ(fe.input_stack[fe.current_level].line_number, 2) << c.name;
    finish_tex_line(g);
    EXPECT_EQ(tex.lines(), (std::vector<std::string>{kFirst, c.written})) << c.name;
  }
}

}  // namespace
}  // namespace zuv::docgen::testing
