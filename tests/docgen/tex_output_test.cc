// The TeX output buffer: how characters become lines of the TeX file, where a full buffer is
// broken, and the module numbers and names it appends.
#include "docgen/tex_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "docgen/name_table.h"
#include "tex_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(TexOutput, TheFirstLineLoadsTheMacrosAndTakesWhatIsAppendedToIt) {
  TexRun tex("", true);
  EXPECT_EQ(tex.g().tex.tex_line_fill, 1);
  EXPECT_EQ(tex.g().tex.tex_lines_written, 1);
  tex.put("x");
  finish_tex_line(tex.g());
  EXPECT_EQ(tex.g().tex.tex_lines_written, 2);
  EXPECT_EQ(tex.lines(), (std::vector<std::string>{kFirst + "x"}));
}

TEST(TexOutput, AFullBufferBreaksAtTheLastBlankOrBeforeTheLastControlSequence) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // after the first line
  };
  const std::string x70(70, 'x');
  const std::vector<Case> cases = {
      // The blank that breaks is dropped, not carried.
      {std::string(76, 'a') + "abc def", {std::string(76, 'a') + "abc", "def"}},
      // Trailing blanks before the break are dropped too.
      {std::string(76, 'a') + "ab  cd", {std::string(76, 'a') + "ab", "cd"}},
      // Before a backslash, with "%" so that TeX adds no space; a blank further back is not
      // used.
      {"ab " + x70 + "\\fooyyyz", {"ab " + x70 + "%", "\\fooyyyz"}},
      // A doubled backslash is broken only before its first backslash.
      {x70 + "\\\\" + std::string(8, 'y') + "z", {x70 + "%", "\\\\" + std::string(8, 'y') + "z"}},
      // After a TeX comment the rest is made a comment as well, unless the "%" is escaped.
      {"a % note " + std::string(71, 'b') + "c", {"a % note", "%" + std::string(71, 'b') + "c"}},
      {"a \\% note " + x70 + "c", {"a \\% note", x70 + "c"}},
      // Exactly 80 characters stay one line.
      {std::string(80, 'q'), {std::string(80, 'q')}},
      // A line that begins with "%\" and has a later break point breaks there as usual.
      {"%\\" + x70 + " abcdefgz", {"%\\" + x70, "%abcdefgz"}},
  };
  for (const Case& c : cases) {
    TexRun tex;
    tex.put(c.text);
    finish_tex_line(tex.g());
    std::vector<std::string> expected = {kFirst};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(tex.lines(), expected) << c.text;
    EXPECT_EQ(tex.g().tex.tex_lines_written, static_cast<int>(expected.size()) + 1) << c.text;
    EXPECT_EQ(tex.run.messages(), "") << c.text;
    EXPECT_EQ(tex.run.status(), 0) << c.text;
  }
}

TEST(TexOutput, ALineWithoutBreakPointIsBrokenWithAWarning) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // after the first line
  };
  const std::vector<Case> cases = {
      {std::string(81, 'a'), {std::string(79, 'a') + "%", "aa"}},
      // A backslash at position 1 is not a break point.
      {"\\" + std::string(79, 'a') + "b", {"\\" + std::string(78, 'a') + "%", "ab"}},
      // A "%" at position 1 begins a comment: the carried character stays inside it.
      {"%" + std::string(79, 'x') + "y", {"%" + std::string(78, 'x') + "%", "%xy"}},
      // The backslash after a "%" at position 1 is no break point: a break there would write
      // the "%" and carry it over again, keeping all 80 characters.
      {"%\\" + std::string(78, 'x') + "y", {"%\\" + std::string(77, 'x') + "%", "%xy"}},
  };
  for (const Case& c : cases) {
    TexRun tex;
    tex.put(c.text);
    finish_tex_line(tex.g());
    EXPECT_EQ(tex.lines(), (std::vector<std::string>{kFirst, c.lines[0], c.lines[1]})) << c.text;
    // Output line 2 was being filled; the warning shows its first 79 characters.
    EXPECT_EQ(tex.run.messages(),
              "\n! Line had to be broken (output l.2):\n" + c.text.substr(0, 79) + "\n")
        << c.text;
    EXPECT_EQ(tex.run.status(), 1) << c.text;
  }
}

TEST(TexOutput, AStoreOutsideTheLineStopsTheRunInsteadOfWritingPastIt) {
  struct Case {
    const char* what;
    void (*step)(DocumentGenerator&);
  };
  const std::vector<Case> cases = {
      {"position 0", [](DocumentGenerator& g) { store_tex_char(g, 0, 'x'); }},
      {"position 81", [](DocumentGenerator& g) { store_tex_char(g, 81, 'x'); }},
      {"a flush past the fill",
       [](DocumentGenerator& g) { flush_tex_line(g, g.tex.tex_line_fill + 1, false, false); }},
      {"a flush of a negative count",
       [](DocumentGenerator& g) { flush_tex_line(g, -1, true, true); }},
  };
  for (const Case& c : cases) {
    TexRun tex;
    tex.put("abc");
    EXPECT_EQ(tex.run.halt_code_of([&] { c.step(tex.g()); }), 3) << c.what;
    EXPECT_NE(tex.run.messages().find("\n! This can't happen (tex_line)."), std::string::npos)
        << c.what << "\n"
        << tex.run.messages();
    EXPECT_EQ(tex.g().tex.tex_line_fill, 3) << c.what;
  }
}

TEST(TexOutput, AnEmptyBufferWritesAnEmptyLineOnlyAfterAnEmptyInputLine) {
  TexRun tex("text\n\n \t\nmore\n");
  FrontEnd& fe = tex.g().front_end;
  std::vector<int> written;
  for (int line = 1; line <= 4; ++line) {
    fe.next_input_line();
    const int before = tex.g().tex.tex_lines_written;
    finish_tex_line(tex.g());
    written.push_back(tex.g().tex.tex_lines_written - before);
  }
  EXPECT_EQ(written, (std::vector<int>{0, 1, 1, 0}));
  EXPECT_EQ(tex.lines(), (std::vector<std::string>{kFirst, "", ""}));
}

TEST(TexOutput, FlushKeepsTheRestOfTheBufferForTheNextLine) {
  TexRun tex;
  tex.put("abc  def");
  flush_tex_line(tex.g(), 5, false, false);
  EXPECT_EQ(tex.g().tex.tex_line_fill, 3);
  flush_tex_line(tex.g(), 0, false, false);
  tex.put("g");
  flush_tex_line(tex.g(), 2, true, false);
  EXPECT_EQ(tex.g().tex.tex_line_fill, 2);
  finish_tex_line(tex.g());
  EXPECT_EQ(tex.lines(), (std::vector<std::string>{kFirst, "abc", "", "de%", "fg"}));
}

TEST(TexOutput, ModuleNumbersCarryTheChangeMarkAndNamesEscapeUnderscores) {
  TexRun tex;
  DocumentGenerator& g = tex.g();
  g.module_changed[12] = 1;
  put_module_number(g, 12);
  tex.put(",");
  put_module_number(g, 7);
  tex.put(",");
  put_module_number(g, 0);
  tex.put(",");
  put_module_number(g, 1999);
  const std::string chars = "my_name_";
  const int p = look_up_characters(
      g, std::span(reinterpret_cast<const uint8_t*>(chars.data()), chars.size()), 0);
  put_name(g, p);
  put_name(g, 4);
  finish_tex_line(g);
  EXPECT_EQ(tex.lines(), (std::vector<std::string>{kFirst, "12\\*,7,0,1999{my\\_name\\_}{begin}"}));
}

// A name is written as "{", its characters with "\\" before each "_", and "}", one by one,
// wherever the line stands: one that fits is stored at once, the others break as put_char
// would break them.
TEST(TexOutput, NamesAreAppendedAsTheirCharactersOneByOne) {
  const std::string names[] = {"x", "a_b", "count_of_all_the_words", "__", "abcdefghijklmnopq"};
  for (const std::string& name : names) {
    // The fills near the end of the line, where the name fits or not, and a few others.
    std::vector<int> fills = {0, 1, 2, 30};
    for (int fill = 50; fill <= kTexLineWidth; ++fill) fills.push_back(fill);
    for (int fill : fills) {
      TexRun by_char;
      TexRun by_name;
      for (TexRun* run : {&by_char, &by_name}) {
        // "a\\" repeated: break points at every other position.
        for (int k = 0; k < fill; ++k) put_char(run->g(), k % 2 == 0 ? 'a' : '\\');
      }
      put_char(by_char.g(), '{');
      for (char c : name) {
        if (c == '_') put_char(by_char.g(), '\\');
        put_char(by_char.g(), static_cast<uint8_t>(c));
      }
      put_char(by_char.g(), '}');
      const int p = look_up_characters(
          by_name.g(), std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()), 0);
      put_name(by_name.g(), p);
      ASSERT_EQ(by_name.g().tex.tex_line_fill, by_char.g().tex.tex_line_fill) << name << fill;
      finish_tex_line(by_char.g());
      finish_tex_line(by_name.g());
      EXPECT_EQ(by_name.lines(), by_char.lines()) << name << " " << fill;
      EXPECT_EQ(by_name.run.messages(), by_char.run.messages()) << name << " " << fill;
    }
  }
}

// Runs of characters are appended as put_char of each would append them: the same lines, the
// same breaks and warnings, the same line count. TeX text drops the blanks and tabs that would
// begin an output line. The texts are made of the characters that decide breaks.
TEST(TexOutput, RunsAreAppendedAsTheirCharactersOneByOne) {
  const std::string pieces[] = {" ",
                                "  ",
                                "\t",
                                "\\",
                                "\\\\",
                                "%",
                                "\\%",
                                "x",
                                "word",
                                std::string(37, 'y'),
                                std::string(85, 'z'),
                                "a b",
                                "\\Y\\P"};
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> runs;
    for (uint32_t k = next(12) + 1; k > 0; --k) {
      std::string run;
      for (uint32_t j = next(10); j > 0; --j) run += pieces[next(std::size(pieces))];
      runs.push_back(run);
    }
    const bool tex_text = round % 2 == 1;
    TexRun by_char;
    TexRun by_run;
    for (const std::string& run : runs) {
      for (char c : run) {
        put_char(by_char.g(), static_cast<uint8_t>(c));
        TexOutput& t = by_char.g().tex;
        if (tex_text && (c == ' ' || c == '\t') && t.tex_line_fill == 1) t.tex_line_fill = 0;
      }
      const std::span<const uint8_t> chars(reinterpret_cast<const uint8_t*>(run.data()),
                                           run.size());
      if (tex_text) {
        put_tex_text(by_run.g(), chars);
      } else {
        put_chars(by_run.g(), chars);
      }
      ASSERT_EQ(by_run.g().tex.tex_line_fill, by_char.g().tex.tex_line_fill) << round;
    }
    EXPECT_EQ(by_run.g().tex.tex_lines_written, by_char.g().tex.tex_lines_written) << round;
    finish_tex_line(by_char.g());
    finish_tex_line(by_run.g());
    EXPECT_EQ(by_run.lines(), by_char.lines()) << round;
    EXPECT_EQ(by_run.run.messages(), by_char.run.messages()) << round;
    EXPECT_EQ(by_run.run.status(), by_char.run.status()) << round;
  }
}

TEST(TexOutput, ARunAppendedWithTheFillOutOfOrderStopsTheRun) {
  const uint8_t text[] = {'a', 'b'};
  for (int fill : {-1, 81}) {
    for (bool tex_text : {false, true}) {
      TexRun tex;
      tex.g().tex.tex_line_fill = fill;
      EXPECT_EQ(tex.run.halt_code_of([&] {
        if (tex_text) {
          put_tex_text(tex.g(), text);
        } else {
          put_chars(tex.g(), text);
        }
      }),
                3)
          << fill;
      EXPECT_NE(tex.run.messages().find("\n! This can't happen (tex_line)."), std::string::npos);
    }
  }
}

TEST(TexOutput, AnOutputFileThatCannotBeCreatedStopsWithCodeFour) {
  PressRun run("");
  run.start();
  run.search.set_output_dir(run.dir.path() + "missing/");
  EXPECT_EQ(run.halt_code_of([&run] { open_tex_file(*run.gen); }), 4);
  EXPECT_EQ(run.messages(),
            "\n! Unable to open output file " + run.dir.path() + "missing/prog.tex\n");
}

}  // namespace
}  // namespace zuv::docgen::testing
