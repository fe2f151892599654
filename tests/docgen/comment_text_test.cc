// Braced comments in Pascal text: their TeX text copied into a translation that is attached
// to the scrap list, Pascal text between bars inside them, and the comments that end early.
#include "docgen/comment_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scraps_fixture.h"

namespace zuv::docgen::testing {
namespace {

TEST(CommentText, CommentsAreAttachedAsTerminators) {
  struct Case {
    std::string text;
    std::vector<std::string> scraps;
  };
  const std::vector<Case> cases = {
      // Alone, and after a scrap that ends no statement: a new cat_terminator.
      {"{ see }", {R"(10:\C{ see }<141>)"}},
      {"x { c }", {R"(1:\|x)", R"(10:\C{ c }<141>)"}},
      // After a semicolon, a terminator or a clause end: behind its translation.
      {"x; { c }", {R"(1:\|x)", R"(9:;\C{ c }<141>)"}},
      {"{a}{b}", {R"(10:\C{a}<141>\C{b}<141>)"}},
      {"do { c }", {R"(8:\&{do}\C{ c }<141>)"}},
      // Pascal text between bars, read in inner mode.
      {"{ see |x| }", {R"(10:\C{ see [[\|x<135>]] }<141>)"}},
      {"{|a| and |b|}", {R"(10:\C{[[\|a<135>]] and [[\|b<135>]]}<141>)"}},
      // Balanced braces stay inside; an escaped brace does not count; "@@" gives one "@".
      {"{ a {b} c }", {R"(10:\C{ a {b} c }<141>)"}},
      {R"({ a \} b })", {R"(10:\C{ a \} b }<141>)"}},
      {"{ a@@b }", {R"(10:\C{ a@b }<141>)"}},
      // The blank that ends each line is copied.
      {"{ a\n b }", {R"(10:\C{ a  b }<141>)"}},
      // The pair "(*" is no comment: it is the math of "\B".
      {"(* c *)", {R"(2:\B)", R"(1:\|c)", R"(2:\T)"}},
  };
  for (const Case& c : cases) {
    PascalRun run(c.text);
    ASSERT_EQ(run.scan_part(), -1) << c.text;
    EXPECT_EQ(run.scraps(), c.scraps) << c.text;
    EXPECT_EQ(run.run.messages(), ")") << c.text;
  }
}

TEST(CommentText, CopyingStopsAtABarAndReturnsTheDepth) {
  PascalRun run("{ a {b |x| c} }");
  DocumentGenerator& g = run.g();
  ASSERT_EQ(scan_next(g), '{');
  EXPECT_EQ(copy_comment_text(g, 1), 2);
  close_text(run.s());
  EXPECT_EQ(run.flatten(run.s().text_top - 1), " a {b ");
}

TEST(CommentText, AnAtThatIsNotDoubledClosesTheComment) {
  PascalRun run("{ a @ b }");
  ASSERT_EQ(run.scan_part(), -1);
  // The comment is closed with a blank; the "@" is read again and starts a new module.
  EXPECT_EQ(run.g().current_code, code_module_start);
  EXPECT_FALSE(run.g().front_end.input_done);
  EXPECT_EQ(run.scraps(), std::vector<std::string>{R"(10:\C{ a  }<141>)"});
  EXPECT_EQ(run.run.messages(), located("! Illegal use of @ in comment", "@ @p { a @ ", "b }"));
  EXPECT_EQ(run.run.status(), 2);
}

TEST(CommentText, ACommentOpenAtTheEndOfTheInputIsClosed) {
  PascalRun run("x { a {b");
  ASSERT_EQ(run.scan_part(), -1);
  // A blank and one brace for each brace still open.
  EXPECT_EQ(run.scraps(), (std::vector<std::string>{R"(1:\|x)", R"(10:\C{ a {b  }}<141>)"}));
  EXPECT_EQ(run.g().current_code, code_module_start);
  EXPECT_EQ(run.run.messages(), ")\n! Input ended in mid-comment. (?\?\?) ");
  EXPECT_EQ(run.run.status(), 2);
}

TEST(CommentText, PascalTextInACommentEndedByABrace) {
  PascalRun run("{ a |x { b }");
  ASSERT_EQ(run.scan_part(), -1);
  // The first comment ends with its Pascal text (no closing brace); the brace opens a second
  // one, attached behind it.
  EXPECT_EQ(run.scraps(), std::vector<std::string>{R"(10:\C{ a [[\|x<135>]]<141>\C{ b }<141>)"});
  EXPECT_EQ(run.run.messages(),
            located("! Missing \"|\" after Pascal text", "@ @p { a |x {", " b }") + ")");
  EXPECT_EQ(run.run.status(), 2);
}

}  // namespace
}  // namespace zuv::docgen::testing
