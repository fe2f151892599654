// The output path, the report of an output file that cannot be created, temporary files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/halt.h"
#include "search/search_fixture.h"

namespace zuv {
namespace {

// Works for any call that can raise ProgramHalt.
class OutputFilesTest : public SearchUnitTest {
 protected:
  // Runs call, which must stop the program, and returns the exit code.
  template <typename Call>
  int halt_code(Call call) {
    try {
      call();
    } catch (const ProgramHalt& halt) {
      return halt.exit_code;
    }
    // ADD_FAILURE does not end the test, so -1 is returned for the caller's comparison to fail
    // too.
    ADD_FAILURE() << "no stop";
    return -1;
  }
};

// With base 0 and 3, the output path is taken from params[2], and only its directory part, up to
// the last separator, is kept. Given parameters but no such entry, the directory stays "" and
// nothing is asked. With no parameters, the question is asked and the typed line is used with its
// CR-LF stripped. A typed name with no separator, or end of input, gives "".
TEST(OutputPathTest, ParameterOrAnswerGivesTheDirectoryPart) {
  struct Case {
    std::vector<std::string> params;
    std::string input;  // what is typed at the question
    std::string dir;
    bool asked;
  };
  for (const Case& c : std::vector<Case>{
           {{"@t", "prog", "out/"}, "", "out/", false},
           {{"@t", "prog", "c:\\out\\prog.pas"}, "", "c:\\out\\", false},
           {{"@t", "prog"}, "", "", false},
           {{}, "out\\\n", "out\\", true},
           {{}, "out/\n", "out/", true},
           {{}, "out\n", "", true},
           {{}, "a/b/c.txt\r\n", "a/b/", true},
           {{}, "", "", true},
       }) {
    MapEnvironment env;
    CaptureConsole console(c.input);
    Terminal terminal(console);
    SearchUnit unit(terminal, env);
    unit.ask_output_path(c.params, 0, 3);
    EXPECT_EQ(unit.output_dir(), c.dir) << c.input;
    EXPECT_EQ(console.output(), c.asked ? "Output path [.\\]: " : "") << c.input;
  }
}

TEST(OutputPathTest, ParameterBaseShiftsTheParameters) {
  MapEnvironment env;
  CaptureConsole console("typed/\n");
  Terminal terminal(console);
  SearchUnit unit(terminal, env);
  // With base 1 the path is read one slot later, from params[3].
  unit.ask_output_path({"x", "@t", "prog", "out/"}, 1, 3);
  EXPECT_EQ(unit.output_dir(), "out/");
  // Only the base's own parameter is present, so the question is asked and the typed answer is
  // used.
  unit.ask_output_path({"x"}, 1, 3);
  EXPECT_EQ(unit.output_dir(), "typed/");
}

TEST_F(OutputFilesTest, CannotOpenOutputStopsOnANewLine) {
  terminal_.print("(p.1 prog.pch");
  // The unit is constructed without start. The report needs only the terminal and stops with exit
  // code 4.
  EXPECT_EQ(halt_code([&] { SearchUnit(terminal_, env_).cannot_open_output("out\\prog.pas"); }), 4);
  // The pending "(p.1 prog.pch" is ended with a newline before the "!" line.
  EXPECT_EQ(console_.output(), "(p.1 prog.pch\n! Unable to open output file out\\prog.pas\n");
}

// Each call creates a new, empty regular file directly in temp_dir, which here is ROOT/tmp/ from
// TMPDIR. Two calls give two different names.
TEST_F(OutputFilesTest, TempFilesAreNewAndUniqueInTheTempDirectory) {
  SearchUnit& unit = start();
  std::string first = unit.make_temp_file();
  std::string second = unit.make_temp_file();
  EXPECT_NE(first, second);
  for (const std::string& name : {first, second}) {
    EXPECT_EQ(std::filesystem::path(name).parent_path().string() + "/", root_ + "tmp/");
    EXPECT_TRUE(std::filesystem::is_regular_file(name)) << name;
    EXPECT_EQ(std::filesystem::file_size(name), 0u) << name;
  }
  EXPECT_EQ(console_.output(), "");
}

TEST_F(OutputFilesTest, TempFileInAMissingDirectoryStops) {
  // The temp kind overrides TMPDIR and names a directory that does not exist.
  env_.set("temp", root_ + "missing");
  SearchUnit& unit = start();
  terminal_.print("Writing");
  EXPECT_EQ(halt_code([&] { unit.make_temp_file(); }), 4);
  // The failure is reported on a fresh line after the pending text, with exit code 4.
  EXPECT_EQ(console_.output(), "Writing\nError 2 creating temp file\n");
}

}  // namespace
}  // namespace zuv
