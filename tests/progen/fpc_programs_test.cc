// Real programs: the Pascal text ZUVBUILD writes is compiled by Free Pascal in Turbo Pascal
// mode and run, and the program's output is compared. The compiler is the real client of the
// writer, so these tests see what the others cannot: that the text is a program. They are
// skipped when fpc is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "phase_one_fixture.h"
#include "progen/driver.h"
#include "support/hermetic_environment.h"

namespace zuv::progen::testing {
namespace {

bool fpc_installed() {
  return std::system("command -v fpc >/dev/null 2>&1") == 0;
}

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds job from the files in a fresh directory, compiles the written Pascal with fpc -Mtp
// (and the given further options) and runs it there. Every step must succeed.
class CompiledProgram {
 public:
  CompiledProgram(const std::string& job, const std::map<std::string, std::string>& files,
                  const std::string& fpc_options = "", const RunOptions& options = {})
      : environment(zuv::testing::hermetic_environment(dir.path())), search(terminal, environment) {
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    search.options = options;
    search.start(dir.path() + "bin/zuvbuild", true);
    ProgramGenerator g(terminal, search, {"@t", job, dir.path()});
    try {
      generate_program(g);
      g.front_end.end_of_run();
    } catch (const ProgramHalt&) {
    }
    status = g.front_end.run_status;
    const std::string in_dir = "cd '" + dir.path() + "' && ";
    compiled =
        std::system(
            (in_dir + "fpc -Mtp " + fpc_options + " " + job + ".pas >fpc.log 2>&1").c_str()) == 0;
    if (!compiled) return;
    ran = std::system((in_dir + "./" + job + " >run.out 2>&1").c_str()) == 0;
    output = read_text(dir.path() + "run.out");
  }

  std::string log() const { return console.output() + read_text(dir.path() + "fpc.log"); }

  TempFolder dir;
  CaptureConsole console;
  Terminal terminal{console};
  MapEnvironment environment;
  SearchUnit search;
  int status = -1;
  bool compiled = false;
  bool ran = false;
  std::string output;
};

#define SKIP_WITHOUT_FPC() \
  if (!fpc_installed()) GTEST_SKIP() << "fpc is not on PATH: written Pascal is not compiled"

// The bundled examples' files, read from the examples folder.
std::map<std::string, std::string> example_files(const std::vector<std::string>& names) {
  // The tests' folder, from the environment that ctest sets or else from this file's place.
  const char* data = std::getenv("ZUV_TEST_DATA");
  const std::string tests =
      data != nullptr ? data : std::filesystem::path(__FILE__).parent_path().parent_path().string();
  const std::string examples = tests + "/../examples/";
  std::map<std::string, std::string> files;
  for (const std::string& name : names) {
    files[name] = read_text(examples + name);
    EXPECT_FALSE(files[name].empty()) << examples + name;
  }
  return files;
}

TEST(RealPrograms, TheBundledExampleCompilesAndPrintsItsPrimes) {
  SKIP_WITHOUT_FPC();
  CompiledProgram p("primes",
                    example_files({"primes.pch", "primes.zuv", "primes.chg", "banner.zuv"}));
  EXPECT_EQ(p.status, 0) << p.log();
  ASSERT_TRUE(p.compiled) << p.log();
  ASSERT_TRUE(p.ran) << p.output;
  // The change file puts eight primes on a line; the words come from the pool file.
  EXPECT_EQ(p.output.substr(0, 120),
            "The first 100 primes:\n"
            "     2     3     5     7    11    13    17    19\n"
            "    23    29    31    37    41    43    47    53\n");
  EXPECT_NE(p.output.find("\n   509   521   523   541\nThat is all.\n"), std::string::npos)
      << p.output;
}

TEST(RealPrograms, FoldedConstantsNumbersStringsAndRoutines) {
  SKIP_WITHOUT_FPC();
  const std::string source =
      "@* Checks.\n"
      "@d size = 3\n"
      "@d cell[#] == grid[#]\n"
      "@d sq(#) == ((#)*(#))\n"
      "@d neg = -2\n"
      "@p program checks(output);\n"
      "type pair = record a, b: integer end;\n"
      "var grid: array[1..size, 1..size] of integer; i, j, total: integer;\n"
      "p: pair; r: real;\n"
      "@<Routines@>\n"
      "begin @<Fill the grid@>;\n"
      "writeln('sum=', total);\n"
      "writeln('oct=', @'17, ' hex=', @\"FF, ' dollar=', $1F);\n"
      "writeln('sq=', sq(size+1), ' neg=', 10*neg, ' fold=', 3+4-2, ' ', 7 div 2+1);\n"
      "r := 1.5E2; writeln('real=', r:0:1, ' ', 25e-1:0:2);\n"
      "writeln('it''s ok');\n"
      "p.a := 7; p.b := -p.a; writeln('rec=', p.a + p.b);\n"
      "case total of 72: writeln('case 72'); else writeln('other') end;\n"
      "writeln('fact=', fact(5)); show(neg)\n"
      "end.\n"
      "@ @<Fill the grid@>=\n"
      "total := 0;\n"
      "for i := 1 to size do for j := 1 to size do\n"
      "  begin cell[i, j] := i*size + j; total := total + cell[i,j] end\n"
      "@ @<Routines@>=\n"
      "procedure show(x: integer); forward;\n"
      "function fact(n: integer): integer;\n"
      "  function inner(k: integer): integer; begin inner := k end;\n"
      "begin if n <= 1 then fact := inner(1) else fact := n * fact(n-1) end;\n"
      "procedure show; begin writeln('show=', x) end;\n";
  CompiledProgram p("checks", {{"checks.pch", "@w checks\n"}, {"checks.zuv", source}});
  EXPECT_EQ(p.status, 0) << p.log();
  ASSERT_TRUE(p.compiled) << p.log();
  ASSERT_TRUE(p.ran) << p.output;
  EXPECT_EQ(p.output,
            "sum=72\n"
            "oct=15 hex=255 dollar=31\n"
            "sq=16 neg=-20 fold=5 4\n"
            "real=150.0 2.50\n"
            "it's ok\n"
            "rec=0\n"
            "case 72\n"
            "fact=120\n"
            "show=-2\n");
}

TEST(RealPrograms, AProgramReadsItsStringPoolAndChecksTheChecksum) {
  SKIP_WITHOUT_FPC();
  const std::string source =
      "@ @d first = 256\n"
      "@p program pooled(output);\n"
      "var pool: array[first..first+9] of string[99]; n: integer;\n"
      "@<Reading the pool@>\n"
      "begin read_pool;\n"
      "writeln(pool[\"Hello from the pool\"]);\n"
      "writeln(pool[\"It's \"\"quoted\"\", with @@\"]);\n"
      "writeln(pool[\"Hello from the pool\"], ' ', chr(\"A\"), ' ', n);\n"
      "end.\n"
      "@ @<Reading the pool@>=\n"
      "procedure read_pool;\n"
      "var f: text; line: string; check: longint; code: integer;\n"
      "begin assign(f, 'pooled.poo'); reset(f); n := 0; readln(f, line);\n"
      "while line[1] <> '*' do\n"
      "  begin pool[first + n] := copy(line, 3, length(line) - 2); n := n + 1;\n"
      "  readln(f, line) end;\n"
      "close(f); val(copy(line, 2, 9), check, code);\n"
      "if (code <> 0) or (check <> @$) then begin writeln('wrong pool'); halt(1) end\n"
      "end;\n";
  CompiledProgram p("pooled", {{"pooled.pch", "@w pooled\n"}, {"pooled.zuv", source}});
  EXPECT_EQ(p.status, 0) << p.log();
  ASSERT_TRUE(p.compiled) << p.log();
  ASSERT_TRUE(p.ran) << p.output;
  EXPECT_EQ(p.output, "Hello from the pool\nIt's \"quoted\", with @\nHello from the pool A 2\n");
  EXPECT_EQ(p.dir.lines("pooled.poo")[1], "21It's \"quoted\", with @");
}

// The second example is cut into two units, one of them with an include file, and has a
// conditional part: compiled as it stands and with VERBOSE defined.
TEST(RealPrograms, TheExampleInUnitsCompilesWithAndWithoutItsConditionalPart) {
  SKIP_WITHOUT_FPC();
  const auto files = example_files({"tally.pch", "tally.zuv", "tally.chg"});
  CompiledProgram plain("tally", files);
  EXPECT_EQ(plain.status, 0) << plain.log();
  ASSERT_TRUE(plain.compiled) << plain.log();
  ASSERT_TRUE(plain.ran) << plain.output;
  EXPECT_EQ(plain.output, "sum=16\ncount=3\n");
  for (const char* written : {"store.pas", "store.tpi", "reports.pas", "reports.tpi", "sums.pas"}) {
    EXPECT_TRUE(plain.dir.exists(written)) << written;
  }
  CompiledProgram verbose("tally", files, "-dVERBOSE");
  ASSERT_TRUE(verbose.compiled) << verbose.log();
  ASSERT_TRUE(verbose.ran) << verbose.output;
  EXPECT_EQ(verbose.output, "sum=16\nitem 1=3\nitem 2=9\nitem 3=4\n");
}

// Compound statements, "case" and "if" inside a unit's initialisation part, with a second unit
// after it whose routines the main program calls.
TEST(RealPrograms, InitialisationPartsWithCompoundStatementsEndOnlyThemselves) {
  SKIP_WITHOUT_FPC();
  struct Case {
    std::string source;
    std::string output;
  };
  const std::string second_unit_and_main =
      "TP_unit two\n"
      "var m: integer;\n"
      "function twice(x: integer): integer; begin twice := 2 * x; end;\n"
      "procedure show; begin writeln(twice(n)); end;\n"
      "TP_main\n";
  const std::vector<Case> cases = {
      {"@ @p\n"
       "program b(output);\n"
       "TP_unit one\n"
       "var n: integer;\n"
       "procedure bump; begin n := n + 1; end;\n"
       "TP_body begin n := 0; end;\n" +
           second_unit_and_main + "begin n := 1; bump; show; end.\n",
       "4\n"},
      // n is 5 after the initialisation part, 6 after bump.
      {"@ @p\n"
       "program b(output);\n"
       "TP_unit one\n"
       "var n, k: integer;\n"
       "procedure bump; begin n := n + 1; end;\n"
       "TP_body\n"
       "k := 2;\n"
       "case k of\n"
       "  1: n := 10;\n"
       "  2: begin n := 0; if k > 1 then begin n := n + 5; end; end;\n"
       "else n := -1;\n"
       "end;\n" +
           second_unit_and_main + "begin bump; show; end.\n",
       "12\n"},
  };
  for (const Case& c : cases) {
    CompiledProgram p("b", {{"b.pch", "@w b\n"}, {"b.zuv", c.source}});
    EXPECT_EQ(p.status, 0) << p.log();
    EXPECT_TRUE(p.compiled) << c.source << p.log();
    EXPECT_TRUE(p.ran) << p.output;
    EXPECT_EQ(p.output, c.output) << c.source;
  }
}

}  // namespace
}  // namespace zuv::progen::testing

namespace zuv::progen::testing {
namespace {

// A real compiler error in a program that ZUVBUILD wrote, traced through the map: the wrong
// identifier stands in the code of a module that a change file added, in a unit, on a written
// line that holds the code of two modules; the message comes out at that module's start.
TEST(RealPrograms, ACompilerErrorIsTracedToTheModuleAndItsSourceLine) {
  SKIP_WITHOUT_FPC();
  const std::string source =
      "@* Counting.\n"
      "@p program counts(output);\n"
      "@<The unit@>\n"
      "TP_main\n"
      "begin add(2); writeln(total)\n"
      "end.\n"
      "@* The unit.\n"
      "@<The unit@>=\n"
      "TP_unit adder\n"
      "var total: integer;\n"
      "procedure add(n: integer);\n"
      "begin total := total + n end;\n"
      "TP_body total := 0;\n";
  const std::string changes =
      "@x\n"
      "begin total := total + n end;\n"
      "TP_body total := 0;\n"
      "@y\n"
      "begin @<Add n@> end;\n"
      "TP_body total := 0;\n"
      "\n"
      "@ The change's own module.\n"
      "@<Add n@>=\n"
      "total := totl + n\n"
      "@z\n";
  RunOptions options;
  options.write_map = true;
  CompiledProgram p(
      "counts",
      {{"counts.pch", "@w counts\n@c counts\n"}, {"counts.zuv", source}, {"counts.chg", changes}},
      "", options);
  EXPECT_EQ(p.status, 0) << p.log();
  ASSERT_FALSE(p.compiled) << p.log();
  const std::string fpc_log = read_text(p.dir.path() + "fpc.log");
  ASSERT_NE(fpc_log.find("adder.pas("), std::string::npos) << fpc_log;
  CaptureConsole filter(fpc_log);
  EXPECT_EQ(trace_messages(filter, p.dir.path() + "counts.map"), 0);
  // The module starts on line 8 of the change file.
  EXPECT_NE(filter.output().find("counts.chg:8: (module 3) Error: Identifier not found \"totl\""),
            std::string::npos)
      << fpc_log << "\n"
      << filter.output() << "\n"
      << read_text(p.dir.path() + "counts.map");
  EXPECT_EQ(filter.output().find("adder.pas("), std::string::npos) << filter.output();
}

}  // namespace
}  // namespace zuv::progen::testing
