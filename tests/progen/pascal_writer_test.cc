// The Pascal text written for each kind of token: spacing, constant folding, numbers in every
// form, strings, comments and module marks.
#include <gtest/gtest.h>

#include "build_fixture.h"

namespace zuv::progen::testing {
namespace {

// One program together with the single line it must produce.
struct Case {
  std::string program;  // the Pascal part of the one module
  std::string written;  // the line written between {1:} and {:1}
};

// Builds each program with the given definitions and compares the one line written.
void expect_written(const std::string& definitions, const std::vector<Case>& cases) {
  // Each case is built as one module: definitions first, then the "@p" part.
  for (const Case& c : cases) {
    BuildRun run("@ " + definitions + "\n@p " + c.program + "\n");
    EXPECT_EQ(run.build(), 1) << c.program << run.output();  // no complete program: a warning
    // The whole module must fit on one line, framed by its start mark "{1:}" and end mark "{:1}".
    EXPECT_EQ(run.pas(), (std::vector<std::string>{"{1:}" + c.written + "{:1}"})) << c.program;
  }
}

TEST(PascalWriter, ConstantsAreFoldedAndSpacedAsLittleAsPossible) {
  // Worked sums: "3+4" folds to 7, and "mm-4+nn" is 3-4-5, written -6. "1+mm*2" is written 1+3*2,
  // with only mm replaced. After "*" or "div" a negative macro goes in parentheses, as in x*(-5).
  // "+-1" becomes "-1", and "- -2" becomes "+2".
  expect_written("@d nn=-5\n@d mm=3", {
                                          {"x := 3+4;", "x:=7;"},
                                          {"x - 0;", "x-0;"},
                                          {"a+-1;", "a-1;"},
                                          {"x * 2 + 3;", "x*2+3;"},
                                          {"i div 2 + 1;", "i div 2+1;"},
                                          {"a or 1 + 1;", "a or 1+1;"},
                                          {"3 + 4 * x;", "3+4*x;"},
                                          {"x*nn;", "x*(-5);"},
                                          {"x:=5 div nn;", "x:=5 div(-5);"},
                                          {"x:=mm-3;", "x:=-0;"},
                                          {"x:=mm-4+nn;", "x:=-6;"},
                                          {"x:=+mm;", "x:=+3;"},
                                          {"f(-1, - -2);", "f(-1,+2);"},
                                          {"case x of 1: y; mm: z;", "case x of 1:y;3:z;"},
                                          {"a[1..mm];", "a[1..3];"},
                                          {"x:=1+mm*2;", "x:=1+3*2;"},
                                      });
}

TEST(PascalWriter, WordsGetOneBlankBetweenThemAndIdentifiersAreShortened) {
  // Blanks are kept only between two words, so "cd(x) ef" becomes "cd(x)ef". Identifiers lose "_"
  // and keep 14 characters, so a_very_long_identifier_name becomes averylongident.
  expect_written("", {
                         {"ab cd(x) ef;", "ab cd(x)ef;"},
                         {"a_very_long_identifier_name;", "averylongident;"},
                         {"if a then b else c;", "if a then b else c;"},
                         {"x := a;", "x:=a;"},
                         {"a <> b; a <= b; a >= b; a == b;", "a<>b;a<=b;a>=b;a==b;"},
                     });
}

TEST(PascalWriter, IdentifiersAfterPendingValuesSignsAndGlue) {
  // A number followed by a word keeps one blank, as in "1 andthen". Glue "@&" joins two items with
  // no blank, as in "divyy" and "xabcdef".
  expect_written("@d nn=-5",
                 {
                     {"x:=2+3 mod y;", "x:=2+3 mod y;"},
                     {"x:=nn div y;", "x:=-5 div y;"},
                     {"x:=-y; x:=5-y;", "x:=-y;x:=5-y;"},
                     {"z:=7 yy;", "z:=7 yy;"},
                     {"x:=1 and_then;", "x:=1 andthen;"},
                     {"x:=3 div@&yy;", "x:=3 divyy;"},
                     {"a_b_c_d_e_f_g_h_i_j_k_l_m_n_o_p := x@&abc_def;", "abcdefghijklmn:=xabcdef;"},
                 });
}

TEST(PascalWriter, LinesOfLongIdentifiersBreakBetweenWords) {
  BuildRun run(
      "@ @p alpha_beta_gamma_delta epsilon_zeta_eta_theta iota_kappa_lambda mu_nu_xi_omicron\n"
      "pi_rho_sigma tau_upsilon_phi chi_psi_omega alpha_beta_gamma_delta epsilon_zeta_eta_theta\n"
      "iota_kappa_lambda mu_nu_xi_omicron; x := 1 + abcdefghijklmnopq;\n");
  EXPECT_EQ(run.build(), 1);
  // With no ";" before the first break, {1:} stands alone. The next line is 69 characters long,
  // since adding tauupsilonphi would pass 72.
  EXPECT_EQ(run.pas(),
            (std::vector<std::string>{
                "{1:}", "alphabetagamma epsilonzetaeta iotakappalambd munuxiomicron pirhosigma",
                "tauupsilonphi chipsiomega alphabetagamma epsilonzetaeta iotakappalambd",
                "munuxiomicron;x:=1+abcdefghijklmn;{:1}"}));
}

TEST(PascalWriter, NumbersInEveryForm) {
  // Octal @'17 is 15, hex @"FF and $1F are 255 and 31, and real numbers keep their form with the
  // exponent letter made capital.
  expect_written("", {
                         {"x:=@'17;", "x:=15;"},
                         {"x:=@\"FF;", "x:=255;"},
                         {"x:=$1F;", "x:=31;"},
                         {"x:=1.5E3;", "x:=1.5E3;"},
                         {"x:=1e-5;", "x:=1E-5;"},
                         {"x:=2e+7;", "x:=2E+7;"},
                         {"x:=.5;", "x:=.5;"},
                         {"x:=3+1.5;", "x:=3+1.5;"},
                         {"x:=2147483639;", "x:=2147483639;"},
                     });
}

TEST(PascalWriter, NumbersOfEveryCountOfDigits) {
  // Values of each digit count come out unchanged. "3*10000-1" stays as written, since a constant
  // next to "*" is not folded.
  expect_written("", {
                         {"x:=10;", "x:=10;"},
                         {"x:=99;", "x:=99;"},
                         {"x:=100;", "x:=100;"},
                         {"x:=105;", "x:=105;"},
                         {"x:=1005;", "x:=1005;"},
                         {"x:=12345;", "x:=12345;"},
                         {"x:=1000000;", "x:=1000000;"},
                         {"x:=-7;", "x:=-7;"},
                         {"x:=@\"7FFFFFFF;", "x:=2147483647;"},
                         {"x:=@\"7FFFFFFF+1;", "x:=-2147483648;"},
                         {"x:=3*10000-1;", "x:=3*10000-1;"},
                     });
}

TEST(PascalWriter, StringsCommentsAndMarks) {
  // Adjacent strings are joined ('a''b'), and "@@" in verbatim text becomes "@". Nested "@{"
  // comments use brackets inside braces, and "(* *)" becomes a brace comment.
  expect_written("", {
                         {"'it''s';", "'it''s';"},
                         {"x:='a' 'b';", "x:='a''b';"},
                         {"x:='''';", "x:='''';"},
                         {"@=verb@@atim {x}@>;", "verb@atim {x};"},
                         {"a@&b;", "ab;"},
                         {"a @{ c @{ d @} @};", "a{c[d]};"},
                         {"(* note *) x;", "{note}x;"},
                     });
}

TEST(PascalWriter, TheCheckSumIsThatOfThePoolFile) {
  // "@$" is replaced by the pool checksum, and the string "ab" is written as the number 256 while
  // its characters go to the pool file.
  BuildRun run("@ @p x:=@$; s:=\"ab\";\n");
  EXPECT_EQ(run.build(), 1);
  const uint32_t sum = run.gen->pool.pool_checksum;
  EXPECT_EQ(run.pas(),
            (std::vector<std::string>{"{1:}x:=" + std::to_string(sum) + ";s:=256;{:1}"}));
  char last[16];
  // The pool file's last line is "*" and the checksum padded with zeros to nine digits.
  std::snprintf(last, sizeof last, "*%09u", sum);
  EXPECT_EQ(run.dir.lines("prog.poo"), (std::vector<std::string>{"02ab", last}));
}

TEST(PascalWriter, ModuleMarksInsideACommentUseBrackets) {
  // Inside a comment, module marks use brackets, since a brace would end the Pascal comment.
  BuildRun run("@ @p @{ @<S@> @} x;\n@ @<S@>=y\n");
  EXPECT_EQ(run.build(), 1);
  EXPECT_EQ(run.pas(), (std::vector<std::string>{"{1:}{[2:]y[:2]}x;{:1}"}));
}

TEST(PascalWriter, ErrorsShowTheOutputLine) {
  struct ErrorCase {
    std::string definitions;
    std::string program;
    std::string message;  // from the start of the message to the end of the location
    std::string written;
  };
  // Numbers with no sign between them are added: 1+2=3 and 1+2+2=5. Each excess digit is reported,
  // so 123456789012 keeps 1234567890, ten octal 7s give 1073741823, and seven hex Fs give
  // 268435455.
  const std::vector<ErrorCase> cases = {
      {"@d nn=2", "x:=1 nn;",
       "! Two numbers occurred without a sign between them. (l.1)\n{1:}x:=... ", "x:=3;"},
      {"@d nn=2", "x:=1+2 nn;",
       "! Two numbers occurred without a sign between them. (l.1)\n{1:}x:=... ", "x:=5;"},
      // Every digit that would pass the limit is reported and left out.
      {"", "x:=123456789012;",
       "! Constant too big. (l.1)\n{1:}x:=... \n! Constant too big. (l.1)\n{1:}x:=... ",
       "x:=1234567890;"},
      {"", "x:=@'77777777777;", "! Constant too big. (l.1)\n{1:}x:=... ", "x:=1073741823;"},
      {"", "x:=@\"FFFFFFFF;", "! Constant too big. (l.1)\n{1:}x:=... ", "x:=268435455;"},
      {"", "a @} b;", "! Extra @}. (l.1)\n{1:}a... ", "a b;"},
      {"", "a ~ b;", "! Can't output ASCII code 126. (l.1)\n{1:}a... ", "a b;"},
  };
  for (const ErrorCase& c : cases) {
    BuildRun run("@ " + c.definitions + "\n@p " + c.program + "\n");
    // Every case reports an error and returns 2, where the clean builds above return 1.
    EXPECT_EQ(run.build(), 2) << c.program;
    // Each message shows the line as written so far, followed by "... ".
    EXPECT_EQ(run.writing_messages(), "\n" + c.message) << c.program;
    EXPECT_EQ(run.pas(), (std::vector<std::string>{"{1:}" + c.written + "{:1}"})) << c.program;
  }
}

TEST(PascalWriter, OverlongStringsAreCut) {
  const std::string s69(69, 's');
  const std::string s70(70, 's');
  const std::string v70(70, 'v');
  const std::string v71(71, 'v');
  const std::string f70(70, '5');
  struct LongCase {
    std::string program;
    std::string messages;
    std::vector<std::string> written;
  };
  // A string that fits at most to position 72 goes out whole on a line of its own. The fraction 1.
  // plus 70 fives takes 72 characters and fits, but one more digit is reported and the line is
  // truncated.
  const std::vector<LongCase> cases = {
      // Each long item goes to a line of its own: the break after "{1:}" leaves a rest that fits.
      {"'" + s69 + "';", "", {"{1:}", "'" + s69 + "';", "{:1}"}},
      // The quote, 70 characters and the closing quote reach position 72.
      {"'" + s70 + "';",
       "\n! String too long. (l.1)\n{1:}... ",
       {"{1:}", "'" + s70 + "'", ";{:1}"}},
      // One more: the closing quote overwrites it.
      {"'" + s70 + "x';",
       "\n! String too long. (l.1)\n{1:}... ",
       {"{1:}", "'" + s70 + "'", ";{:1}"}},
      {"@=" + v70 + "@>;", "", {"{1:}", v70 + ";", "{:1}"}},
      {"@=" + v71 + "w@>;",
       "\n! Verbatim string too long. (l.1)\n{1:}... ",
       {"{1:}", v71 + ";", "{:1}"}},
      {"x:=1." + f70 + ";", "", {"{1:}x:=", "1." + f70, ";{:1}"}},
      // The fraction keeps 72 positions; with the "1" before it the line is cut.
      {"x:=1." + f70 + "5;",
       "\n! Fraction too long. (l.1)\n{1:}x:=... \n! Long line must be truncated. (l.2)\n1." + f70 +
           "5... ",
       {"{1:}x:=", "1." + f70, ";{:1}"}},
  };
  for (const LongCase& c : cases) {
    BuildRun run("@ @p " + c.program + "\n");
    // The result is not checked, since some cases report errors and others do not.
    run.build();
    EXPECT_EQ(run.writing_messages(), c.messages) << c.program;
    EXPECT_EQ(run.pas(), c.written) << c.program;
  }
}

}  // namespace
}  // namespace zuv::progen::testing
