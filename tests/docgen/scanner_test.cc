// The readers of the input, driven directly after the start of the input (phase one is not
// running, so their messages are shown with the location).
#include "docgen/scanner.h"

#include <gtest/gtest.h>

#include <map>

#include "docgen/codes.h"
#include "press_fixture.h"

namespace zuv::docgen::testing {
namespace {

// A run whose first module has been reached: scan_pos stands after "@ ".
class Reader {
 public:
  // Starts the input and skips limbo, so every test built on a Reader begins scanning inside the
  // first module.
  explicit Reader(const std::string& source) : run(source) {
    run.start();
    skip_to_first_module(g());
  }
  DocumentGenerator& g() { return *run.gen; }

  // The codes of scan_next up to the end of the input, separated by blanks: characters as
  // themselves, identifiers and strings as their lexemes, control texts and verbatim texts as
  // their code's name and the lexeme in braces, section names as <name>, other codes by name.
  std::string codes() {
    // Names for the codes that are neither characters nor lexeme-bearing; any code missing here
    // and from the branches below is printed as a single character.
    static const std::map<int, std::string> kNames = {{code_ignore, "ignore"},
                                                      {code_at_backslash, "@\\"},
                                                      {code_comment_open, "open"},
                                                      {code_comment_close, "close"},
                                                      {code_octal_prefix, "octal"},
                                                      {code_hex_prefix, "hex"},
                                                      {code_assign, "assign"},
                                                      {code_not_equal, "not_equal"},
                                                      {code_less_equal, "less_equal"},
                                                      {code_greater_equal, "greater_equal"},
                                                      {code_equivalence, "equivalence"},
                                                      {code_double_dot, "double_dot"},
                                                      {code_exponent, "exponent"},
                                                      {code_at_dollar, "@$"},
                                                      {code_at_ampersand, "@&"},
                                                      {code_at_comma, "@,"},
                                                      {code_at_bar, "@|"},
                                                      {code_at_slash, "@/"},
                                                      {code_at_hash, "@#"},
                                                      {code_at_plus, "@+"},
                                                      {code_at_semicolon, "@;"},
                                                      {code_format_def, "format"},
                                                      {code_macro_def, "macro"},
                                                      {code_program_part, "program"},
                                                      {code_module_start, "module"}};
    std::string out;
    // The cap of 100 codes stops a scanner that never reaches the end of the input from looping
    // forever; each test case yields far fewer.
    for (int n = 0; n < 100; ++n) {
      const int code = scan_next(g());
      // A module start is recorded as "module" unless it is the one reported once the input is
      // done, which marks the end of the text.
      if (code == code_module_start && g().front_end.input_done) break;
      std::string item;
      const auto& buf = g().front_end.line_buffer;
      // The lexeme is the slice of line_buffer between lexeme_start and lexeme_end; it is only
      // read for the code kinds that use it below.
      const std::string lexeme(buf.begin() + g().scanner.lexeme_start,
                               buf.begin() + g().scanner.lexeme_end);
      if (code == code_identifier || code == code_string) {
        item = lexeme;
      } else if (code == code_verbatim || (code >= code_caret_entry && code <= code_tex_string)) {
        static const char* const kText[] = {"verbatim", "^", ":", ".", "t"};
        // kText is indexed by the code's distance from code_identifier, so this relies on the
        // caret, colon, dot and TeX entries following code_identifier in that order.
        item = std::string(kText[code == code_verbatim ? 0 : code - code_identifier]) + "{" +
               lexeme + "}";
      } else if (code == code_section_name) {
        item = "<" + run.name_text(g().scanner.current_section) + ">";
      } else if (kNames.count(code) != 0) {
        item = kNames.at(code);
      } else {
        // Anything else is a plain character code, shown as the character itself, for example ';'
        // or '['.
        item = std::string(1, static_cast<char>(code));
      }
      // Items are joined by single blanks, so "a:=b" becomes "a assign b" with no leading or
      // trailing blank.
      out += (out.empty() ? "" : " ") + item;
    }
    return out;
  }

  PressRun run;
};

// Shows how the scanner joins or splits characters: "1else" gives "1 exponent lse" because an e
// after a digit starts an exponent, while "x1e5" stays one identifier, and "a.\n.b" shows that
// pairs never join across a line end.
TEST(Scanner, PascalTextBecomesCodes) {
  struct Case {
    std::string text;  // after "@ " on the first line
    std::string codes;
  };
  const std::vector<Case> cases = {
      {"1e5", "1 exponent 5"},
      {"1else", "1 exponent lse"},
      {"x1e5", "x1e5"},
      {"$1E", "hex 1 E"},
      {"$FF;", "hex F F ;"},
      {"$1Fg", "hex 1 F g"},
      {"@\"ff+", "hex f f +"},
      {"a:=b", "a assign b"},
      {"(.x.)", "[ x ]"},
      {"[x]", "[ x ]"},
      {"a..b", "a double_dot b"},
      {"a.\n.b", "a . . b"},
      {"a:\n=b<\n>c(\n*d*\n)e=\n=f>\n=g", "a : = b < > c ( * d * ) e = = f > = g"},
      {"x (*y*) z..w", "x open y close z double_dot w"},
      {"1 \te5 2e5", "1 e5 2 exponent 5"},
      {"a<>b<=c>=d==e", "a not_equal b less_equal c greater_equal d equivalence e"},
      {"a<b>c=d:e", "a < b > c = d : e"},
      {"(*c*)", "open c close"},
      {"@{ @} @' @@ @\\", "open close octal @ @\\"},
      {"@$ @& @, @| @/ @# @+ @;", "@$ @& @, @| @/ @# @+ @;"},
      {"@d @D @f @F @p @P", "macro macro format format program program"},
      {"'it''s'", "'it' 's'"},
      {"\"a'b\"", "\"a'b\""},
      {"a_1 _b", "a_1 _ b"},
      {"{ x", "{ x"},
      {"\tx\ty", "x y"},
      {"@t text@> @^entry@> @:key@> @.dot@>", "t{ text} ^{entry} :{key} .{dot}"},
      {"@^a@b c", "^{a} c"},
      {"@=@>x@> y", "verbatim{@>x} y"},
      {"@=a@@b@>", "verbatim{a@@b}"},
      {"@<Print@> x", "<Print> x"},
      {"a @\nb", "a module b"},
      {"a @*b", "a module b"},
  };
  // Each case gets a fresh run, so hex mode, the definition mark and messages cannot leak from one
  // case to the next.
  for (const Case& c : cases) {
    Reader reader("@ " + c.text + "\n");
    EXPECT_EQ(reader.codes(), c.codes) << c.text;
    // This case reports forbidden control codes, so its messages hold more than the end of the
    // patch and are checked in the error test instead.
    if (c.text != "@^a@b c") {
      EXPECT_EQ(reader.run.messages(), ")") << c.text;  // only the end of the patch
    }
  }
}

// "@!x" sets pending_definition to definition_offset; "@!@?y" sets it and clears it again;
// "@!@<Sec@>" shows that a section name drops it.
TEST(Scanner, TheDefinitionMarkIsSetByTheExclamationMarkAndClearedByTheQuestionMark) {
  Reader reader("@ @!x @!@?y @!@<Sec@>\n");
  DocumentGenerator& g = reader.g();
  EXPECT_EQ(scan_next(g), code_identifier);
  EXPECT_EQ(g.xrefs.pending_definition, definition_offset);
  // Resetting by hand makes the zero checked next come from "@?" alone, not from the identifier
  // having consumed the mark.
  g.xrefs.pending_definition = 0;
  EXPECT_EQ(scan_next(g), code_identifier);
  EXPECT_EQ(g.xrefs.pending_definition, 0);
  // A section name clears the mark.
  EXPECT_EQ(scan_next(g), code_section_name);
  EXPECT_EQ(g.xrefs.pending_definition, 0);
}

// After "$", F and F are read as hexadecimal digits; the ";" ends hex mode, so the later "A" is
// scanned as an identifier.
TEST(Scanner, HexModeEndsAtTheFirstOtherCharacter) {
  Reader reader("@ $FF; A\n");
  DocumentGenerator& g = reader.g();
  EXPECT_EQ(scan_next(g), code_hex_prefix);
  EXPECT_TRUE(g.scanner.hex_mode);
  EXPECT_EQ(scan_next(g), 'F');
  EXPECT_EQ(scan_next(g), 'F');
  EXPECT_EQ(scan_next(g), ';');
  EXPECT_FALSE(g.scanner.hex_mode);
  EXPECT_EQ(scan_next(g), code_identifier);  // "A" is no longer a digit
}

// Each error prints its words and location, then the source line broken at the scan position: the
// part already read, a line end, that many blanks, and the rest.
TEST(Scanner, ErrorsShowTheLineBrokenAtTheScanPosition) {
  struct Case {
    std::string text;  // after "@ "
    std::string codes;
    std::string messages;
  };
  const std::vector<Case> cases = {
      {"'abc", "'abc", "\n! String constant didn't end. (zuv file prog.zuv l.1)\n@ 'abc\n       "},
      {"@^ab", "^{ab }", "\n! Control text didn't end. (zuv file prog.zuv l.1)\n@ @^ab\n       "},
      {"@^a@b c", "^{a} c",
       "\n! Control codes are forbidden in control text. (zuv file prog.zuv l.1)\n"
       "@ @^a@b\n        c "},
      {"@=ab", "verbatim{ab }",
       "\n! Verbatim string didn't end. (zuv file prog.zuv l.1)\n@ @=ab\n       "},
      {"a } b", "a b", "\n! Extra }. (zuv file prog.zuv l.1)\n@ a }\n      b "},
      {"a @> b", "a ignore b", "\n! Extra @>. (zuv file prog.zuv l.1)\n@ a @\n     > b "},
      {"a @x b", "a ignore b",
       "\n! Unknown control code. (zuv file prog.zuv l.1)\n@ a @\n     x b "},
      {"@<abc\n@ x", "<abc> module x",
       "\n! Section name didn't end. (zuv file prog.zuv l.2)\n\n@ x "},
      {"@<abc", "<abc>", ")\n! Input ended in section name. (?\?\?) "},
  };
  // Every case must also leave run_status at 2, the status these recoverable errors set.
  for (const Case& c : cases) {
    Reader reader("@ " + c.text + "\n");
    EXPECT_EQ(reader.codes(), c.codes) << c.text;
    // The "@<abc" message appears only after the end of the patch has been printed, so its
    // expected text already holds the ")" and none is appended.
    EXPECT_EQ(reader.run.messages(), c.messages + (c.text == "@<abc" ? "" : ")")) << c.text;
    EXPECT_EQ(reader.run.status(), 2) << c.text;
  }
}

// Every byte 0..255 goes through control_code_of; bytes in the table map to their codes, and every
// other byte yields code_ignore along with a message.
TEST(Scanner, ControlCodeTable) {
  const std::map<uint8_t, int> table = {
      {' ', code_module_start},   {'\t', code_module_start},
      {'*', code_module_start},   {'=', code_verbatim},
      {'\\', code_at_backslash},  {'{', code_comment_open},
      {'}', code_comment_close},  {'\'', code_octal_prefix},
      {'"', code_hex_prefix},     {'@', '@'},
      {'$', code_at_dollar},      {'&', code_at_ampersand},
      {',', code_at_comma},       {'|', code_at_bar},
      {'/', code_at_slash},       {'#', code_at_hash},
      {'+', code_at_plus},        {';', code_at_semicolon},
      {'<', code_section_name},   {'?', code_at_question},
      {'!', code_at_exclamation}, {'^', code_caret_entry},
      {':', code_colon_entry},    {'.', code_dot_entry},
      {'t', code_tex_string},     {'T', code_tex_string},
      {'f', code_format_def},     {'F', code_format_def},
      {'d', code_macro_def},      {'D', code_macro_def},
      {'p', code_program_part},   {'P', code_program_part},
  };
  PressRun run("");
  std::string expected;
  // Walking all 256 values in order builds the expected output one message per unknown byte, with
  // "Extra @>" used only for '>'.
  for (int c = 0; c < 256; ++c) {
    const auto it = table.find(static_cast<uint8_t>(c));
    const int code = control_code_of(*run.gen, static_cast<uint8_t>(c));
    if (it != table.end()) {
      EXPECT_EQ(code, it->second) << c;
      continue;
    }
    EXPECT_EQ(code, code_ignore) << c;
    // No input is open: the location is unknown.
    expected += c == '>' ? "! Extra @>. (?\?\?) " : "! Unknown control code. (?\?\?) ";
    expected += "\n";
  }
  // The last message is not followed by a line end, so the final "\n" added in the loop is
  // removed.
  expected.pop_back();
  EXPECT_EQ(run.output(), expected.substr(0));
  EXPECT_EQ(run.status(), 2);
}

// Limbo text, including control codes such as "@x" and "@d", is skipped silently until "@ ", "@\t"
// or "@*" starts a module.
TEST(Scanner, LimboIsSkippedUpToTheFirstModuleStart) {
  struct Case {
    std::string source;
    int line;      // of the module start
    int position;  // of scan_pos in that line, from 0
  };
  // In "limbo @\nnext" the scan stands at 8: the "@" is at 6 and the blank that ends the line at
  // 7.
  const std::vector<Case> cases = {
      {"text @@ @x @d @<a@> more\n@*Intro\n", 2, 2},
      {"limbo @\nnext\n", 1, 8},  // "@" and the blank that ends the line
      {"a@\tb\n", 1, 3},
      {"no module at all\n@x\n", 0, 0},
  };
  for (const Case& c : cases) {
    Reader reader(c.source);
    const FrontEnd& fe = reader.g().front_end;
    // A line of 0 marks a source with no module start, where skipping consumes the whole input.
    if (c.line == 0) {
      EXPECT_TRUE(fe.input_done) << c.source;
      continue;
    }
    const InputLevel& level = fe.input_stack[fe.current_level];
    EXPECT_EQ(level.line_number, c.line) << c.source;
    EXPECT_EQ(fe.scan_pos - level.line_start, c.position) << c.source;
    EXPECT_EQ(reader.run.messages(), "") << c.source;
  }
}

// skip_tex_text returns the code that stopped it: two bars, "@!", "@^", an ignored "@>" with its
// message, then the module start on the third line and the one reported when the input is done.
TEST(Scanner, TeXTextIsSkippedUpToABarOrAControlCode) {
  Reader reader("@ a|b|c@!d@^e@>f\n\n@ g\n");
  std::vector<int> codes;
  do {
    codes.push_back(skip_tex_text(reader.g()));
  } while (!reader.g().front_end.input_done);
  EXPECT_EQ(codes, (std::vector<int>{'|', '|', code_at_exclamation, code_caret_entry, code_ignore,
                                     code_module_start, code_module_start}));
  EXPECT_EQ(reader.run.messages(),
            "\n! Extra @>. (zuv file prog.zuv l.1)\n@ a|b|c@!d@^e@\n"
            "              >f )");
}

// skip_comment_text is entered at depth 1 after "{"; it returns 0 when the braces balance and
// keeps the depth when a bar or module start stops it early.
TEST(Scanner, CommentTextIsSkippedWithItsBraces) {
  struct Case {
    std::string comment;  // after "@ {"
    int depth;            // returned by skip_comment_text(1)
    std::string rest;     // the codes after it
  };
  const std::vector<Case> cases = {
      {"a {b} c} d", 0, "d"}, {"a |x| b} d", 1, "x | b d"},  // and "! Extra }"
      {"a \\} b} d", 0, "d"}, {"a @} b} d", 0, "d"},        {"a @@} d", 0, "d"},
      {"a\n b} d", 0, "d"},   {"a\n@ b", 0, "module b"},    {"a \\@ b} d", 0, "module b d"},
      {"a {b", 0, ""},
  };
  for (const Case& c : cases) {
    Reader reader("@ {" + c.comment + "\n");
    DocumentGenerator& g = reader.g();
    // scan_next must first consume the "{" so skip_comment_text begins inside the comment.
    ASSERT_EQ(scan_next(g), '{') << c.comment;
    // In the "a |x| b} d" case the bar stops skipping at depth 1, so "x | b d" is still scanned
    // afterwards.
    EXPECT_EQ(skip_comment_text(g, 1), c.depth) << c.comment;
    EXPECT_EQ(reader.codes(), c.rest) << c.comment;
  }
}

// Runs of blanks, tabs and line ends inside a name shrink to one blank and a trailing blank is
// dropped; a name ending in "..." is looked up as a prefix of a known name.
TEST(Scanner, SectionNamesCollapseBlanksAndEndingDotsMakeAPrefix) {
  struct Case {
    std::string name;    // between "@<" and "@>"
    std::string stored;  // section_text from position 1
    std::string found;   // the name looked up
  };
  // "Print the table of contents" and "Apple" are known.
  const std::vector<Case> cases = {
      {"  Print   the  table...", "Print the table...", "Print the table of contents"},
      {"Print\tthe table of\n   contents", "Print the table of contents",
       "Print the table of contents"},
      {"A...", "A...", "Apple"},
      {"...", "...", "..."},  // three characters in all: a full name
      {"Name ", "Name", "Name"},
      {"a@@b", "a@@b", "a@@b"},
      {"a@xb", "a@xb", "a@xb"},
  };
  for (const Case& c : cases) {
    // The two full names are entered first, so the third name can match one of them as a prefix.
    Reader reader("@ @<Print the table of contents@> @<Apple@> @<" + c.name + "@>\n");
    DocumentGenerator& g = reader.g();
    EXPECT_EQ(scan_next(g), code_section_name);
    EXPECT_EQ(scan_next(g), code_section_name);
    EXPECT_EQ(scan_next(g), code_section_name) << c.name;
    // section_text holds the name from position 1, so only the length of the expected text is
    // compared.
    const std::string text(g.scanner.section_text.begin() + 1,
                           g.scanner.section_text.begin() + 1 + c.stored.size());
    EXPECT_EQ(text, c.stored) << c.name;
    EXPECT_EQ(reader.run.name_text(g.scanner.current_section), c.found) << c.name;
    EXPECT_EQ(reader.run.messages(), "") << c.name;
  }
}

// "Alpha..." matches both full names and reports ambiguity, "Alpha o..." matches just one, and
// "Beta..." matches none and yields 0.
TEST(Scanner, PrefixLookupsReportNoMatchAndAmbiguity) {
  Reader reader("@ @<Alpha one@> @<Alpha two@> @<Alpha...@> @<Alpha o...@> @<Beta...@>\n");
  DocumentGenerator& g = reader.g();
  std::vector<int> found;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(scan_next(g), code_section_name);
    found.push_back(g.scanner.current_section);
  }
  // The prefix lookup meets Alpha one (the root) and then Alpha two: ambiguous, the last one.
  EXPECT_EQ(found, (std::vector<int>{48, 49, 49, 48, 0}));
  // Each message shows the line broken after the name just read.
  const std::string line = "@ @<Alpha one@> @<Alpha two@> @<Alpha...@> @<Alpha o...@> @<Beta...@>";
  // The ambiguity message breaks the line just after "Alpha...@>", which is where the fourth name
  // starts.
  const size_t third = line.find(" @<Alpha o...");
  // The no-match message breaks at the end of the line because "Beta...@>" is its last item.
  EXPECT_EQ(reader.run.messages(), "\n! Ambiguous prefix. (zuv file prog.zuv l.1)\n" +
                                       line.substr(0, third) + "\n" + std::string(third, ' ') +
                                       line.substr(third) + " \n" +
                                       "! Name does not match. (zuv file prog.zuv l.1)\n" + line +
                                       "\n" + std::string(line.size(), ' ') + " ");
}

}  // namespace
}  // namespace zuv::docgen::testing
