// The output of translations: the layout tokens in outer and inner mode, runs of breaks and
// their cancellation, the "\Y\P" rule, names in their fonts, and the end of a part.
#include "docgen/write_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docgen/pascal_output.h"
#include "tex_fixture.h"
#include "typeset/categories.h"
#include "typeset/reading.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen::testing {
namespace {

// Writes one text made of the given tokens, read in outer or inner mode, after the given
// beginning of the output line; returns the lines written after the first.
std::vector<std::string> written(TexRun& tex, const std::vector<int>& tokens, bool inner = false,
                                 const std::string& before = "") {
  TypesetState& s = tex.g().typeset;
  for (int v : tokens) append_token(s, v);
  close_text(s);
  const int t = s.text_top - 1;
  tex.put(before);
  append_token(s, inner ? inner_text_token(t) : text_token(t));
  start_reading(s);
  write_translation(tex.g());
  finish_tex_line(tex.g());
  std::vector<std::string> lines = tex.lines();
  lines.erase(lines.begin());
  return lines;
}
std::vector<std::string> written(const std::vector<int>& tokens, bool inner = false,
                                 const std::string& before = "") {
  TexRun tex;
  return written(tex, tokens, inner, before);
}

using Lines = std::vector<std::string>;

TEST(WriteTranslation, LayoutTokensShowOnlyInOuterMode) {
  const std::vector<int> levels = {tok_level_in,  'x', tok_level_out, tok_option, '5',
                                   tok_step_back, 'y'};
  EXPECT_EQ(written(levels), Lines{R"(\1x\2\35\4y)"});
  EXPECT_EQ(written(levels, true), Lines{"xy"});
  EXPECT_EQ(written({tok_math_bin, 'x', '}', tok_math_rel, '+', '}', tok_math_op, 'f', '}'}),
            Lines{R"(\mathbin{x}\mathrel{+}\mathop{f})"});
}

TEST(WriteTranslation, ARunOfBreaksWritesItsStrongestBreakOnce) {
  struct Case {
    std::vector<int> tokens;
    bool inner;
    std::string before;
    Lines lines;
  };
  const std::vector<Case> cases = {
      // Outer mode: the text after the break starts a new line.
      {{'a', tok_soft_break, ' ', tok_strong_break, tok_line_break, 'b'},
       false,
       "",
       {R"(a\7)", "b"}},
      {{'a', tok_line_break, tok_soft_break}, false, "", {R"(a\6)"}},
      // A cancellation drops the whole run; tok_cancel_all also drops blanks.
      {{'a', tok_line_break, tok_cancel_breaks, tok_strong_break, 'b'}, false, "", {"ab"}},
      {{'a', tok_cancel_all, ' ', tok_soft_break, ' ', 'b'}, false, "", {"ab"}},
      {{'a', tok_cancel_breaks, ' ', 'b'}, false, "", {"a b"}},
      // Directly after "\Y\P" no break is written.
      {{tok_line_break, 'a'}, false, R"(\Y\P)", {R"(\Y\Pa)"}},
      {{tok_line_break, 'a'}, false, R"(\P)", {R"(\P\6)", "a"}},
      // Inner mode: a break is one blank, none at the end.
      {{'a', tok_strong_break, tok_soft_break, 'b', tok_line_break}, true, "", {"a b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(written(c.tokens, c.inner, c.before), c.lines);
}

TEST(WriteTranslation, NamesAreWrittenInTheirFonts) {
  TexRun tex;
  const auto name = [&tex](const std::string& chars) {
    return look_up_characters(
        tex.g(), {reinterpret_cast<const uint8_t*>(chars.data()), chars.size()}, kind_identifier);
  };
  const int x = name("x"), count = name("my_count"), begin = name("begin");
  EXPECT_EQ(
      written(tex, {identifier_token(x), ' ', identifier_token(count), ' ', reserved_token(begin)}),
      Lines{R"(\|x \\{my\_count} \&{begin})"});
}

TEST(WriteTranslation, TheBreakAtTheEndOfAPartIsDroppedOrBecomesY) {
  struct Case {
    int last;  // the token before the closing line break
    std::string line;
  };
  const std::vector<Case> cases = {
      {tok_soft_break, R"(\Px\par)"},
      {tok_line_break, R"(\Px\par)"},
      {tok_strong_break, R"(\Px\Y\par)"},
  };
  for (const Case& c : cases) {
    TexRun tex;
    TypesetState& s = tex.g().typeset;
    append_token(s, 'x');
    new_scrap(s, cat_operand);
    append_token(s, c.last);
    attach_text(s);
    start_reading(s);
    finish_pascal_part(tex.g());
    EXPECT_EQ(tex.lines(), (Lines{kFirst, c.line}));
    EXPECT_EQ(s.token_top, 1);
    EXPECT_EQ(s.text_top, 1);
    EXPECT_EQ(s.scrap_top, 0);
  }
}

}  // namespace
}  // namespace zuv::docgen::testing
