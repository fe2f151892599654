// The Turbo Pascal output: programs cut into units, with the files each one writes, and the
// temporary file, which no run leaves behind.
#include "progen/turbo_pascal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "build_fixture.h"
#include "progen/auto_file.h"

namespace zuv::progen::testing {
namespace {

// The names of the files in the run's directory.
std::set<std::string> files_in(const TempFolder& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(TurboPascal, ProgramsWriteTheseFiles) {
  struct Case {
    std::string program;  // the Pascal part of the one module
    int status;
    std::map<std::string, std::vector<std::string>> files;  // every file written, by name
  };
  const std::vector<Case> cases = {
      // An explicit unit is written as it stands, its "uses" clause included.
      {"unit uu; interface uses crt; procedure pp; implementation procedure pp; begin end; end.",
       0,
       {{"prog.pas",
         {"{1:}unit uu;interface uses crt;procedure pp;implementation procedure pp;",
          "begin end;end.{:1}"}}}},
      // The "asm" of the main body becomes "begin".
      {"program pp; asm end.", 0, {{"prog.pas", {"{1:}program pp;begin end.{:1}"}}}},
      // A split without a name leaves the conditional part open where the text stays.
      {"program pp; TP_ifdef XX TP_split ; TP_endif begin end.",
       2,
       {{"prog.pas", {"{1:}program pp;{$ifdef XX}{$endif}{$ifdef XX}{$endif}begin end.{:1}"}}}},
      // Declared "forward" in one unit and defined in the next: the second unit's
      // initialisation part fills the pointer variable that the first one declares.
      {"program pp; TP_unit aa procedure late; forward;\n"
       "TP_unit bb procedure late; begin end; TP_main begin late end.",
       0,
       {{"prog.pas", {"{1:}program pp;uses aa,bb;", "begin late end.{:1}"}},
        {"aa.pas", {"unit aa;", "{$I aa.tpi}", "implementation", "end."}},
        {"aa.tpi", {"interface var a_late:pointer;procedure late;Inline($1EFF/a_late);"}},
        {"bb.pas",
         {"unit bb;", "{$I bb.tpi}", "implementation", "procedure late;", "begin end;", "begin",
          "a_late:=@late;", "end."}},
        {"bb.tpi", {"interface uses aa;", "procedure late;"}}}},
      // Declarations at a unit's outer level go to the interface; "Far" is dropped from a
      // heading that the interface declares.
      {"program pp; TP_unit uu type tt = integer; procedure ff; Far; begin end;\n"
       "TP_main begin ff end.",
       0,
       {{"prog.pas", {"{1:}program pp;uses uu;", "begin ff end.{:1}"}},
        {"uu.pas",
         {"unit uu;", "{$I uu.tpi}", "implementation", "procedure ff;", "begin end;", "end."}},
        {"uu.tpi", {"interface type tt=integer;", "procedure ff;"}}}},
      // A main program that never reaches its body: the gathered assignment has nowhere to
      // go, and the temporary file is removed all the same.
      {"program pp; TP_unit uu procedure late; forward; TP_main procedure late; begin end;",
       1,
       {{"prog.pas", {"{1:}program pp;uses uu;", "{$F+}procedure late;{$F-}begin end;{:1}"}},
        {"uu.pas", {"unit uu;", "{$I uu.tpi}", "implementation", "end."}},
        {"uu.tpi", {"interface var a_late:pointer;procedure late;Inline($1EFF/a_late);"}}}},
  };
  for (const Case& c : cases) {
    BuildRun run("@ @p " + c.program + "\n");
    EXPECT_EQ(run.build(), c.status) << c.program << run.output();
    std::set<std::string> expected_names = {"prog.pch", "prog.zuv"};
    for (const auto& [name, lines] : c.files) {
      EXPECT_EQ(run.dir.lines(name), lines) << c.program << "\n" << name;
      expected_names.insert(name);
    }
    EXPECT_EQ(files_in(run.dir), expected_names) << c.program;
  }
}

TEST(TurboPascal, AUnitFileThatIsTheMainFileIsNotOpened) {
  BuildRun run("@ @p program prog; TP_unit prog TP_main begin end.\n");
  EXPECT_EQ(run.build(), 4);
  EXPECT_NE(run.output().find("\n! Unable to open output file " + run.dir.path() + "prog.pas\n"),
            std::string::npos)
      << run.output();
}

TEST(TurboPascal, TheTemporaryFileIsRemovedWhenARunStopsOrEnds) {
  // A fatal end removes it with the other output files; a run that unwinds without its end
  // removes it when the generator goes.
  for (const bool fatal : {true, false}) {
    BuildRun run("@ @p program pp; begin end.\n");
    EXPECT_EQ(run.run(), -1);
    create_auto_file(*run.gen);
    const std::string name = run.gen->files.auto_name;
    ASSERT_TRUE(std::filesystem::exists(name));
    if (fatal) {
      EXPECT_THROW(run.gen->front_end.fatal_end(), ProgramHalt);
      EXPECT_FALSE(std::filesystem::exists(name));
    }
    run.gen.reset();
    EXPECT_FALSE(std::filesystem::exists(name)) << fatal;
  }
}

}  // namespace
}  // namespace zuv::progen::testing
