// The analysis pass: the structure tracker follows the expanded program, and every routine
// name ends the pass with a state that tells where it was declared, defined and used.
#include "progen/analysis.h"

#include <gtest/gtest.h>

#include "build_fixture.h"
#include "progen/output_keywords.h"

namespace zuv::progen::testing {
namespace {

// Phase one and the analysis pass over the program text.
struct Analysed {
  explicit Analysed(const std::string& program) : run("@ @p " + program + "\n") {
    EXPECT_EQ(run.run(), -1) << program;
    start_output(*run.gen);
    before = run.output().size();
    analyse_output(*run.gen);
  }
  int state(std::string_view name) { return name_state(run.gen->names, run.name(name)); }
  std::string messages() const { return run.output().substr(before); }

  PhaseOneRun run;
  size_t before = 0;
};

TEST(Analysis, RoutinesGetTheirStates) {
  struct Case {
    std::string program;
    std::vector<std::pair<std::string, int>> states;
  };
  const std::vector<Case> cases = {
      {"program pp; procedure qq; begin end; begin qq end.", {{"qq", kStateDefined}}},
      {"program pp; function ff(a: integer; b: char): integer; begin ff := a end; begin end.",
       {{"ff", kStateDefined}}},
      {"program pp; procedure qq; forward; procedure qq; begin end; begin end.",
       {{"qq", kStateForwardDefined}}},
      {"program pp; procedure qq; procedure rr; begin end; begin rr end; begin qq end.",
       {{"qq", kStateDefined}, {"rr", kStatePlainRoutine}}},
      {"program pp; procedure qq; Near; begin end; begin end.", {{"qq", kStatePlainRoutine}}},
      {"program pp; procedure qq; Far; begin end; begin end.", {{"qq", kStateDefined}}},
      {"program pp; procedure qq; External; begin end.", {{"qq", kStateExternal}}},
      {"program pp; procedure qq; Inline($90); begin end.", {{"qq", kStateInline}}},
      {"program pp; constructor qq; begin end; begin end.", {{"qq", kStatePlainRoutine}}},
      {"program pp; uses crt, dos; begin end.",
       {{"crt", kStateUsesList}, {"dos", kStateUsesList}, {"pp", kStateSeen}}},
      // Parts: a routine of an ended part used later, one never used later, one declared
      // "forward" in an ended part and defined after it; the unit's name joins the uses list.
      {"program pp; TP_unit u1;\nprocedure aa; begin end; procedure bb; begin end;\n"
       "procedure cc; forward;\nTP_main procedure cc; begin end; begin aa end.",
       {{"u1", kStateUsesList},
        {"aa", kStateUsedLater},
        {"bb", kStateDefined},
        {"cc", kStateForwardOpen + 1}}},
      // A compound statement in a unit's initialisation part ends only itself: the routines
      // of the next unit are still recognised.
      {"program pp; TP_unit u1; procedure aa; begin end; TP_body begin aa end;\n"
       "TP_unit u2; procedure bb; begin end; TP_main begin bb end.",
       {{"u1", kStateUsesList},
        {"u2", kStateUsesList},
        {"aa", kStateDefined},
        {"bb", kStateUsedLater}}},
  };
  for (const Case& c : cases) {
    Analysed a(c.program);
    EXPECT_EQ(a.messages(), "") << c.program;
    EXPECT_EQ(a.run.gen->tracker.structure_state, kStructComplete) << c.program;
    for (const auto& [name, state] : c.states) EXPECT_EQ(a.state(name), state) << c.program << name;
    EXPECT_FALSE(a.run.gen->quiet_mode);
  }
}

TEST(Analysis, RoutinesUsedLaterAreFoundInsideEveryKindOfExpansion) {
  // After the part ends, its routines are used only through a simple macro, the argument of a
  // parameter macro (twice), and a section's text, among numbers from numeric macros.
  Analysed a(
      "program pp; TP_unit u1;\n"
      "procedure aa; begin end; procedure bb; begin end; procedure cc; begin end;\n"
      "procedure dd; begin end;\n"
      "TP_main begin x := nn; call_aa; twice(bb); @<Use cc@> end.\n"
      "@ @d call_aa == aa\n@d twice(#) == #; #\n@d nn = 3\n"
      "@<Use cc@>= y := nn + 1; cc");
  EXPECT_EQ(a.messages(), "");
  EXPECT_EQ(a.run.gen->tracker.structure_state, kStructComplete);
  EXPECT_EQ(a.state("aa"), kStateUsedLater);
  EXPECT_EQ(a.state("bb"), kStateUsedLater);
  EXPECT_EQ(a.state("cc"), kStateUsedLater);
  EXPECT_EQ(a.state("dd"), kStateDefined);
}

TEST(Analysis, TheUsesListRunsThroughTheValuesOfItsNames) {
  Analysed a("program pp; uses crt, dos; begin end.");
  const NameTable& names = a.run.gen->names;
  EXPECT_EQ(names.name_value[kWordUses], a.run.name("crt"));
  EXPECT_EQ(names.name_value[a.run.name("crt")], a.run.name("dos"));
  EXPECT_EQ(names.name_value[a.run.name("dos")], 0);
  EXPECT_EQ(a.run.gen->lists.used_units_tail, a.run.name("dos"));
  EXPECT_EQ(a.run.gen->lists.ifdef_top, kWordTpIfdef);
  EXPECT_EQ(a.state("TP_ifdef"), kStateIfdefHead);
}

TEST(Analysis, ForwardRoutinesWithoutBodyAndIncompleteProgramsAreWarnedAbout) {
  struct Case {
    std::string program;
    std::string messages;
    int status;
  };
  const std::vector<Case> cases = {
      {"program pp; begin end", "\n! Unable to analyze Pascal program", 1},
      {"program pp; procedure qq; forward; function ff: integer; forward; begin end.",
       "\n! forward function/procedure qq not defined."
       "\n! forward function/procedure ff not defined.",
       1},
      {"program pp; TP_unit u; procedure qq; forward; TP_main begin end.",
       "\n! forward function/procedure qq not defined.", 1},
      // "external" in lower case is no directive: a body is expected and the program never
      // ends. (The word also conflicts with "External" in phase one.)
      {"program pp; procedure qq; external; begin end.", "\n! Unable to analyze Pascal program", 2},
  };
  for (const Case& c : cases) {
    Analysed a(c.program);
    EXPECT_EQ(a.messages(), c.messages) << c.program;
    EXPECT_EQ(a.run.status(), c.status) << c.program;
  }
  Analysed forward("program pp; procedure qq; forward; begin end.");
  EXPECT_EQ(forward.state("qq"), kStatePlainRoutine);
  Analysed external("program pp; procedure qq; external; begin end.");
  EXPECT_EQ(external.state("qq"), kStateDefined);
}

TEST(Analysis, TheTrackerFollowsTheStructure) {
  struct Case {
    std::string program;
    std::vector<int> states;  // after each token of the expansion, module marks left out
  };
  const std::vector<Case> cases = {
      {"program pp; begin end.", {11, 11, 12, 21, 25, 26}},
      {"program pp; procedure qq(a); var b; begin end; begin end.",
       {11, 11, 12, 2, 6, 9, 9, 9, 10, 18, 18, 18, 22, 23, 24, 21, 25, 26}},
      {"unit u; interface procedure qq; implementation procedure qq; begin end; end.",
       {11, 11, 12, 19, 19, 19, 19, 18, 2, 6, 10, 22, 23, 24, 25, 26}},
      {"program pp; type r = record a: integer end; o = object end; begin case x of 1: end end.",
       {11, 11, 12, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18,
        18, 20, 18, 18, 21, 22, 22, 22, 22, 22, 22, 25, 26}},
      // An initialisation part is open like a body: "case" and "asm" inside it balance, and
      // the next unit starts at the outer declaration level.
      {"program pp; TP_unit u; TP_body case x of 1: asm end end;\n"
       "TP_unit v; procedure qq; begin end; TP_main begin end.",
       {11, 11, 12, 18, 18, 18, 22, 22, 22, 22, 22, 22, 22, 22, 22,
        22, 18, 18, 18, 2,  6,  10, 22, 23, 24, 18, 21, 25, 26}},
      // An initialisation part at the end of the text closes with its own "end".
      {"program pp; TP_unit u; TP_body begin end; end.",
       {11, 11, 12, 18, 18, 18, 22, 22, 22, 22, 25, 26}},
  };
  for (const Case& c : cases) {
    PhaseOneRun run("@ @p " + c.program + "\n");
    EXPECT_EQ(run.run(), -1);
    ProgramGenerator& g = *run.gen;
    start_output(g);
    std::vector<int> states;
    for (int t = next_output_token(g); t != 0; t = next_output_token(g)) {
      if (t != tk_module_number) states.push_back(g.tracker.structure_state);
    }
    EXPECT_EQ(states, c.states) << c.program;
    EXPECT_EQ(g.tracker.explicit_unit, c.program.starts_with("unit")) << c.program;
  }
}

TEST(Analysis, AnExplicitUnitRejectsUnitControlWords) {
  PhaseOneRun run("@ @p unit u; interface implementation TP_main end.\n");
  EXPECT_EQ(run.run(), -1);
  EXPECT_EQ(expansion(run), "{1} unit u ; interface implementation end . {-1}");
  EXPECT_NE(run.output().find("\n! Invalid TP_unit/body/main in explicit unit. (l."),
            std::string::npos)
      << run.output();
}

}  // namespace
}  // namespace zuv::progen::testing
